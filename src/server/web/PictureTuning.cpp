/*
 * Ties the fields of the pictures' limits to JSON and hands callers the record loaded from the
 * server's tuning file.
 */
#include "server/web/PictureTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

// A field added to the struct must be named here too, to be read.
JSON_RECORD(PictureTuning, UploadsPerAccount, UploadsPerAddress, UploadWindow, UnusedUploadKept, UploadsUnderWay,
            KeptFreeDiskMiB, UploadsInAll, YoungUploadsInAll, UploadsWaiting, LongestUploadWait, PicturesKeptMiB,
            PicturesKeptOfDiskPercent, YoungPicturesPercent);

const PictureTuning& PictureTuning::Get() {
  return *ConfigManager::Instance().Get<PictureTuning>("Server/PictureTuning.json");
}

}  // namespace server
