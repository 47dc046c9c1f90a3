#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "common/bytes/Bytes.h"
#include "common/core/Singleton.h"
#include "common/timers/Timer.h"
#include "server/web/YoungShares.h"

namespace server {

// The pictures that players upload, kept in the store under the MD5 of their bytes, each with its thumbnail and each
// uploader's upload of it, and a copy of each beside the store that readers are answered from.
//
// What a stranger can make it keep is bounded. An account keeps what its album can use: an upload that no photo takes
// goes after a while (`UnusedUploadKept`, from the upload or from the photo's removal), and of those not taken it keeps
// as many as its album has room for, the oldest giving way; a picture goes with the last upload of it. An account and
// an address make so many uploads in a window (`UploadsPerAccount`, `UploadsPerAddress`, `UploadWindow`); the
// address's budget is spent by its young accounts alone, so that a crowd of throw-away accounts there never refuses a
// player whose account it could not have made in minutes (`Session::Seasoned`). What pictures keep is bounded in all
// (`PicturesKeptMiB`, and never more than `PicturesKeptOfDiskPercent` of what the store's disk had free at start with
// what pictures kept then), each upload counting what it wrote, both copies of its picture and thumbnail, while it is
// kept; of that, young accounts' uploads keep their share (`YoungPicturesPercent`), so that a crowd of new accounts
// fills its share and leaves the rest to the players whose accounts it could not have made. Where that share is full,
// the largest part of it gives way to a young account's upload, by source group, then address, then account, its
// newest upload first, while it holds more than the newcomer's would: so a crowd gives way from itself, and a new
// player's first picture fits beside it; the photos that held an upload that gave way go. And uploads leave a floor
// of free disk on the store's file system to the store's commits (`KeptFreeDiskMiB`), counting what the uploads under
// way will write, so that players' records always commit. What uploads of young accounts hold in memory between being
// read and being answered is bounded in all (`UploadsUnderWay`). The first upload of a picture brings its thumbnail,
// which no later upload of the same picture replaces.
//
// All but `WriteCopies` run on the main thread.
class PictureKeeping : public Singleton<PictureKeeping> {
 public:
  struct Upload {
    int32_t UserId = 0;
    std::string Name;
    std::string Address;  // its sender's
    Bytes Image, Thumbnail;
    bool Seasoned = false;  // not bound by what young accounts' uploads hold and keep in all
    int64_t Charge = 0;     // what it will count in what pictures keep, from `Begin` on

    // What keeping it writes: the store's copy and the one beside it, of each.
    int64_t Written() const { return 2 * static_cast<int64_t>(Image.size() + Thumbnail.size()); }
  };

  void Start();

  // Before an upload's body is read: spends one of the account's budget, and of the address's unless the account is
  // seasoned, or gives why the upload is refused.
  int32_t Admit(int32_t userId, const std::string& address, bool seasoned);
  // Gives back what `Admit` spent, for an upload whose body the door cut for others' sake before it had come: its
  // sender made the server read nothing that it keeps. To the windows that are open now.
  void Refund(int32_t userId, const std::string& address, bool seasoned);
  // Once it is read: gives why it is refused, or it is under way. A picture that is not kept yet is `fresh`: what it
  // will write is reserved, and its copies are to be written (`WriteCopies`). Either way, `Keep` or `Abandon` follows.
  int32_t Begin(Upload& upload, bool& fresh);
  // On any thread: the copies that its readers are answered from, before the store knows the picture.
  static void WriteCopies(const Upload& upload);
  // Commits the upload, and ends what `Begin` reserved. `EC::Success`, or why it is not kept after all.
  int32_t Keep(const Upload& upload, bool fresh);
  void Abandon(const Upload& upload, bool fresh);

  // The picture as the store keeps it, for a copy that is missing.
  std::optional<Bytes> Stored(const std::string& name);
  static std::filesystem::path CopyOf(std::string_view name);

  bool IsUploadedBy(const std::string& name, int32_t userId);
  void Taken(const std::string& name, int32_t userId);
  void Released(const std::string& name, int32_t userId);

 private:
  struct Window {
    int64_t Ends = 0;
    int32_t Count = 0;
  };
  using UploadKey = std::pair<int32_t, std::string>;  // the uploader's user id, the picture's name
  struct Amounts {
    int64_t All = 0, Young = 0;
  };

  // Why nothing of that many bytes can be kept for the account now, or `EC::Success`.
  int32_t Unkeepable(int32_t userId, int64_t bytes);
  bool Fits(const Upload& upload);
  // Lets young accounts' uploads give way until the upload fits their share, or gives false.
  bool MakeYoungRoom(const Upload& upload);
  void Count(int64_t kept, bool young, int64_t sign);
  void Sweep();
  // Lets the account's oldest uploads that no photo has taken go, beyond what its album has room for.
  void Trim(int32_t userId);
  void Drop(const UploadKey& upload);
  int64_t FreeDisk() const;
  bool DiskRefuses(int64_t bytes);

  // Since when, in seconds of the server's clock, and in what order they came within a second.
  struct Since {
    int64_t Seconds = 0;
    uint64_t Order = 0;
    bool operator<(const Since& other) const {
      return std::pair(Seconds, Order) < std::pair(other.Seconds, other.Order);
    }
  };
  void MarkUnused(const UploadKey& upload, int64_t seconds) { m_unused[upload] = {seconds, ++m_marked}; }

  std::map<UploadKey, Since> m_unused;
  uint64_t m_marked = 0;
  YoungShares m_young;  // the young accounts' uploads, each in their share until it goes
  std::map<int32_t, Window> m_accounts;
  std::map<std::string, Window> m_addresses;
  std::map<std::string, int32_t> m_underWay;  // uploads between `Begin` and their end, by picture
  int64_t m_reserved = 0;                     // what the fresh ones among them will write
  int32_t m_youngUnderWay = 0;                // of young accounts
  int64_t m_diskRefusals = 0;                 // since uploads were last taken
  Amounts m_kept, m_charged, m_budget;        // what pictures keep, what uploads under way will, and what they may
  bool m_toldFull = false, m_toldYoungFull = false, m_toldGivingWay = false;
  Timer m_sweep{TimerType::System, "UnusedUploads"};
};

}  // namespace server
