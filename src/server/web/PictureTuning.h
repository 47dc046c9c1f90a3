#pragma once

#include "common/records/Record.h"

namespace server {

// What players' pictures may cost the server: the uploads that an account and an address make in a window that opens
// with the first, how long an upload that no photo takes is kept, and the free disk that uploads leave to the store's
// commits. Times are in milliseconds.
struct PictureTuning {
  static const PictureTuning& Get();

  int32_t UploadsPerAccount{};
  int32_t UploadsPerAddress{};  // every local player shares 127.0.0.1
  int32_t UploadWindow{};
  int32_t UnusedUploadKept{};  // from the upload, or from the photo's removal
  int32_t UploadsUnderWay{};   // of young accounts in all, from being read to being answered, each holding its picture
  int64_t KeptFreeDiskMiB{};   // on the store's file system; below it, uploads are refused
  // Uploads kept in a window in all, and of young accounts among them, once read; the rest wait for their turn
  // (`ShareTurns`), so many at once, each for so long.
  int32_t UploadsInAll{};
  int32_t YoungUploadsInAll{};
  int32_t UploadsWaiting{};
  int32_t LongestUploadWait{};
  // What pictures keep in all, and never more than that share of what was free of the store's disk at start together
  // with what they kept then; within it, the share of what young accounts' uploads keep.
  int64_t PicturesKeptMiB{};
  int32_t PicturesKeptOfDiskPercent{};
  int32_t YoungPicturesPercent{};
};

}  // namespace server
