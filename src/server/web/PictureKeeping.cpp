#include "server/web/PictureKeeping.h"

#include <sys/statvfs.h>

#include <algorithm>

#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/Files.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "server/core/Store.h"
#include "server/web/PictureTuning.h"
#include "server/web/Pictures.h"

namespace server {
namespace {

constexpr std::string_view PictureKind = "Pictures";
constexpr std::string_view UploadsKind = "PictureUploads";  // by "{user id} {name}"
constexpr std::string_view HoldersKind = "PictureHolders";
constexpr std::string_view Small = "-small";
constexpr int64_t SweepInterval = 60'000;
constexpr int64_t MiB = 1 << 20;

struct StoredPicture {
  Binary Data;
};
RECORD(StoredPicture, Data);

// One account's upload of a picture, `Unused` while no photo of his has taken it, with what it counts in what pictures
// keep (`Kept` bytes, of the young accounts' share if `Young`) and the address that sent it. An upload stored before
// these were counted has neither its user nor its name, and is kept as one taken; one stored before what it keeps was
// counted counts its picture; one stored before its address was kept shares an empty one.
struct PictureUpload {
  int64_t Timestamp{};
  int32_t UserId{};
  std::string Name;
  bool Unused{};
  int64_t Kept{};
  bool Young{};
  std::string Address;
};
RECORD(PictureUpload, Timestamp, UserId, Name, Unused, Kept, Young, Address);

// Those whose uploads hold a picture: it goes with the last of them. A picture kept before its holders were counted
// has no such record, and stays.
struct PictureHolders {
  List<int32_t> UserIds;
};
RECORD(PictureHolders, UserIds);

std::string KeyOf(int32_t userId, std::string_view name) { return Format("{0} {1}", userId, name); }

// An upload stored before what it keeps was counted counts its picture, both copies of it, as a new one does.
int64_t KeptBy(const PictureUpload& upload) {
  if (upload.Kept != 0 || upload.UserId == 0) return upload.Kept;
  Store& store = Store::Instance();
  return 2 * (store.SizeOf(PictureKind, upload.Name) + store.SizeOf(PictureKind, upload.Name + std::string(Small)));
}

std::function<int32_t(int32_t)>& RoomOfAlbums() {
  static std::function<int32_t(int32_t)> room;
  return room;
}

std::function<void(const std::string&, int32_t)>& AlbumsGivingWay() {
  static std::function<void(const std::string&, int32_t)> givenWay;
  return givenWay;
}

}  // namespace

void PictureKeeping::Start() {
  Store& store = Store::Instance();
  m_kept = {};
  m_young.Clear();
  store.ForEach<PictureUpload>(UploadsKind, [&](PictureUpload upload) {
    if (upload.Unused && upload.UserId != 0) MarkUnused({upload.UserId, upload.Name}, upload.Timestamp);
    const int64_t kept = KeptBy(upload);
    Count(kept, upload.Young, 1);
    if (upload.Young && upload.UserId != 0) m_young.Add({upload.UserId, upload.Name}, upload.Address, kept);
  });
  const PictureTuning& tuning = PictureTuning::Get();
  const int64_t disk = (std::min(FreeDisk(), INT64_MAX / 200) + m_kept.All) / 100 * tuning.PicturesKeptOfDiskPercent;
  m_budget.All = std::min(tuning.PicturesKeptMiB * MiB, disk);
  m_budget.Young = m_budget.All / 100 * tuning.YoungPicturesPercent;
  Logger::LogInfo("Pictures keep {0} MiB of {1} MiB, young accounts' {2} MiB of their {3} MiB", m_kept.All / MiB,
                  m_budget.All / MiB, m_kept.Young / MiB, m_budget.Young / MiB);
  m_sweep.NowAndEvery(SweepInterval, this, &PictureKeeping::Sweep);
}

void PictureKeeping::Count(int64_t kept, bool young, int64_t sign) {
  m_kept.All += sign * kept;
  if (young) m_kept.Young += sign * kept;
}

std::filesystem::path PictureKeeping::CopyOf(std::string_view name) {
  return Store::Instance().Folder() / "pictures" / name;
}

// The cheapest first, as a refused stranger asks again at once: his own budget, then his address's.
int32_t PictureKeeping::Admit(int32_t userId, const std::string& address, bool seasoned) {
  const PictureTuning& tuning = PictureTuning::Get();
  const int64_t now = Clock::MonotonicMilliseconds();
  const auto spent = [now](const auto& windows, const auto& key) {
    const auto found = windows.find(key);
    return found != windows.end() && now < found->second.Ends ? found->second.Count : 0;
  };
  if (spent(m_accounts, userId) >= tuning.UploadsPerAccount) return EC::ChatSendTooFrequently;
  if (!seasoned && spent(m_addresses, address) >= tuning.UploadsPerAddress) return EC::ChatSendTooFrequently;
  if (const int32_t refused = Unkeepable(userId, 0)) return refused;

  const auto spend = [now, window = tuning.UploadWindow](Window& spent) {
    if (now >= spent.Ends) spent = {now + window, 0};
    ++spent.Count;
  };
  spend(m_accounts[userId]);
  if (!seasoned) spend(m_addresses[address]);
  return EC::Success;
}

void PictureKeeping::Refund(int32_t userId, const std::string& address, bool seasoned) {
  const int64_t now = Clock::MonotonicMilliseconds();
  const auto giveBack = [now](auto& windows, const auto& key) {
    const auto found = windows.find(key);
    if (found != windows.end() && now < found->second.Ends && found->second.Count > 0) --found->second.Count;
  };
  giveBack(m_accounts, userId);
  if (!seasoned) giveBack(m_addresses, address);
}

int32_t PictureKeeping::Unkeepable(int32_t userId, int64_t bytes) {
  if (Pictures::AlbumRoom(userId) <= 0) return EC::InvalidOperation;
  return DiskRefuses(bytes) ? EC::SystemBusy : EC::Success;
}

int32_t PictureKeeping::Begin(Upload& upload, bool& fresh) {
  if (const int32_t refused = Unkeepable(upload.UserId, upload.Written())) return refused;
  Store& store = Store::Instance();
  fresh = !store.Has(PictureKind, upload.Name);
  // Two first uploads of one picture at once would each bring their own thumbnail.
  if (fresh && m_underWay.contains(upload.Name)) return EC::SystemBusy;
  if (!upload.Seasoned && m_youngUnderWay >= PictureTuning::Get().UploadsUnderWay) return EC::SystemBusy;
  // An account's second upload of a picture keeps nothing more.
  upload.Charge = store.Has(UploadsKind, KeyOf(upload.UserId, upload.Name)) ? 0 : upload.Written();
  if (!Fits(upload)) return EC::SystemBusy;
  ++m_underWay[upload.Name];
  if (!upload.Seasoned) ++m_youngUnderWay;
  if (fresh) m_reserved += upload.Written();
  m_charged.All += upload.Charge;
  if (!upload.Seasoned) m_charged.Young += upload.Charge;
  return EC::Success;
}

// Within what pictures keep in all, and a young account's within the young accounts' share, where others' may make room
// for it; told when refusals begin.
bool PictureKeeping::Fits(const Upload& upload) {
  const int64_t all = m_kept.All + m_charged.All + upload.Charge;
  const int64_t young = m_kept.Young + m_charged.Young + upload.Charge;
  const bool fits = upload.Charge == 0 ||
                    (all <= m_budget.All && (upload.Seasoned || young <= m_budget.Young || MakeYoungRoom(upload)));
  if (fits) return true;
  const bool ofYoung = all <= m_budget.All;
  if (!std::exchange(ofYoung ? m_toldYoungFull : m_toldFull, true))
    Logger::LogWarning(ofYoung ? "Young accounts' uploads are refused: their pictures keep {0} MiB, their share"
                               : "Uploads are refused: pictures keep {0} MiB, all that they may",
                       (ofYoung ? m_kept.Young : m_kept.All) / MiB);
  return false;
}

// The photos that held an upload that gives way go with it, and its uploader's album shows them no more. An upload
// makes room by so many others at most, as each that goes is removed from the store on the main thread.
bool PictureKeeping::MakeYoungRoom(const Upload& upload) {
  constexpr int32_t MostGivingWay = 16;
  for (int32_t given = 0; m_kept.Young + m_charged.Young + upload.Charge > m_budget.Young; ++given) {
    const auto leaving = given < MostGivingWay
                             ? m_young.Leaving({upload.UserId, upload.Address, upload.Charge}, m_underWay)
                             : std::nullopt;
    if (!leaving) return false;
    if (!std::exchange(m_toldGivingWay, true))
      Logger::LogInfo("Young accounts' pictures keep {0} MiB, their share: the largest part of it gives way to others",
                      m_kept.Young / MiB);
    const auto [userId, name] = *leaving;
    Drop(*leaving);
    if (const auto& givenWay = AlbumsGivingWay()) givenWay(name, userId);
  }
  return true;
}

void PictureKeeping::WriteCopies(const Upload& upload) {
  WriteFileAtomically(CopyOf(upload.Name), AsText(upload.Image));
  WriteFileAtomically(CopyOf(upload.Name + std::string(Small)), AsText(upload.Thumbnail));
}

void PictureKeeping::Abandon(const Upload& upload, bool fresh) {
  if (fresh) m_reserved -= upload.Written();
  m_charged.All -= upload.Charge;
  if (!upload.Seasoned) m_charged.Young -= upload.Charge;
  if (!upload.Seasoned) --m_youngUnderWay;
  if (const auto found = m_underWay.find(upload.Name); found != m_underWay.end() && --found->second == 0)
    m_underWay.erase(found);
}

int32_t PictureKeeping::Keep(const Upload& upload, bool fresh) {
  struct Ending {
    PictureKeeping& Keeping;
    const Upload& Kept;
    bool Fresh;
    ~Ending() { Keeping.Abandon(Kept, Fresh); }
  } ending{*this, upload, fresh};
  Store& store = Store::Instance();
  const std::string& name = upload.Name;
  if (fresh) {
    store.Save(PictureKind, name, StoredPicture{upload.Image});
    store.Save(PictureKind, name + std::string(Small), StoredPicture{upload.Thumbnail});
    store.Save(HoldersKind, name, PictureHolders{});
  } else if (!store.Has(PictureKind, name)) {
    return EC::SystemBusy;  // its last upload went meanwhile
  }

  const int64_t now = ServerTimestamp::Instance().Now();
  const std::string key = KeyOf(upload.UserId, name);
  auto earlier = store.Load<PictureUpload>(UploadsKind, key);
  if (!earlier) {
    const PictureUpload kept{now, upload.UserId, name, true, upload.Written(), !upload.Seasoned, upload.Address};
    store.Save(UploadsKind, key, kept);
    Count(kept.Kept, kept.Young, 1);
    if (kept.Young) m_young.Add({upload.UserId, name}, upload.Address, kept.Kept);
    MarkUnused({upload.UserId, name}, now);
  } else if (earlier->Unused) {  // a photo that has it keeps it; else its while begins again
    earlier->Timestamp = now;
    store.Save(UploadsKind, key, *earlier);
    MarkUnused({upload.UserId, name}, now);
  }
  if (auto holders = store.Load<PictureHolders>(HoldersKind, name);
      holders && !holders->UserIds.Contains(upload.UserId)) {
    holders->UserIds.push_back(upload.UserId);
    store.Save(HoldersKind, name, *holders);
  }
  Trim(upload.UserId);
  store.Commit();
  return EC::Success;
}

std::optional<Bytes> PictureKeeping::Stored(const std::string& name) {
  auto picture = Store::Instance().Load<StoredPicture>(PictureKind, name);
  return picture ? std::optional<Bytes>(std::move(picture->Data)) : std::nullopt;
}

bool PictureKeeping::IsUploadedBy(const std::string& name, int32_t userId) {
  Store& store = Store::Instance();
  return Pictures::IsPictureName(name) && store.Has(UploadsKind, KeyOf(userId, name)) && store.Has(PictureKind, name);
}

void PictureKeeping::Taken(const std::string& name, int32_t userId) {
  Store& store = Store::Instance();
  const std::string key = KeyOf(userId, name);
  auto upload = store.Load<PictureUpload>(UploadsKind, key);
  if (!upload || !upload->Unused) return;
  upload->Unused = false;
  store.Save(UploadsKind, key, *upload);
  m_unused.erase({userId, name});
}

void PictureKeeping::Released(const std::string& name, int32_t userId) {
  Store& store = Store::Instance();
  const std::string key = KeyOf(userId, name);
  auto upload = store.Load<PictureUpload>(UploadsKind, key);
  if (!upload) return;
  const int64_t now = ServerTimestamp::Instance().Now();
  *upload = {now, userId, name, true, upload->Kept, upload->Young, upload->Address};
  store.Save(UploadsKind, key, *upload);
  MarkUnused({userId, name}, now);
  Trim(userId);
}

void PictureKeeping::Sweep() {
  const int64_t kept = PictureTuning::Get().UnusedUploadKept;
  const int64_t now = ServerTimestamp::Instance().NowInMilliseconds();
  std::vector<UploadKey> expired;
  for (const auto& [upload, since] : m_unused)
    if (since.Seconds * 1000 + kept <= now && !m_underWay.contains(upload.second)) expired.push_back(upload);
  for (const UploadKey& upload : expired) Drop(upload);

  const int64_t monotonic = Clock::MonotonicMilliseconds();
  std::erase_if(m_accounts, [monotonic](const auto& spent) { return monotonic >= spent.second.Ends; });
  std::erase_if(m_addresses, [monotonic](const auto& spent) { return monotonic >= spent.second.Ends; });
}

void PictureKeeping::Trim(int32_t userId) {
  const auto first = m_unused.lower_bound({userId, ""});
  auto last = first;
  while (last != m_unused.end() && last->first.first == userId) ++last;
  const auto count = std::distance(first, last);
  const int64_t room = std::max(Pictures::AlbumRoom(userId), 1);  // the upload just answered stays
  if (count <= room) return;
  std::vector<std::pair<Since, UploadKey>> oldest;
  for (auto upload = first; upload != last; ++upload) oldest.emplace_back(upload->second, upload->first);
  std::ranges::sort(oldest);
  for (auto upload = oldest.begin(); upload != oldest.begin() + (count - room); ++upload)
    if (!m_underWay.contains(upload->second.second)) Drop(upload->second);
}

// The files go after the records: a copy that is missing is made again from the store.
void PictureKeeping::Drop(const UploadKey& upload) {
  const auto& [userId, name] = upload;
  m_unused.erase(upload);
  m_young.Remove(upload);
  Store& store = Store::Instance();
  if (const auto stored = store.Load<PictureUpload>(UploadsKind, KeyOf(userId, name)))
    Count(KeptBy(*stored), stored->Young, -1);
  store.Remove(UploadsKind, KeyOf(userId, name));
  auto holders = store.Load<PictureHolders>(HoldersKind, name);
  if (!holders) return;
  std::erase(holders->UserIds, userId);
  if (!holders->UserIds.empty()) return store.Save(HoldersKind, name, *holders);
  for (const std::string& kept : {name, name + std::string(Small)}) {
    store.Remove(PictureKind, kept);
    std::error_code ignored;
    std::filesystem::remove(CopyOf(kept), ignored);
  }
  store.Remove(HoldersKind, name);
}

int64_t PictureKeeping::FreeDisk() const {
  struct statvfs disk {};
  if (statvfs(Store::Instance().Folder().c_str(), &disk) != 0) return INT64_MAX;
  return static_cast<int64_t>(disk.f_bavail) * static_cast<int64_t>(disk.f_frsize);
}

// Told when it begins, and once more, with how many, when uploads are taken again.
bool PictureKeeping::DiskRefuses(int64_t bytes) {
  const int64_t floor = PictureTuning::Get().KeptFreeDiskMiB * MiB;
  const int64_t free = FreeDisk();
  if (free - m_reserved - bytes >= floor) {
    if (m_diskRefusals > 0)
      Logger::LogInfo("Uploads are taken again, {0} refused meanwhile for want of disk",
                      std::exchange(m_diskRefusals, 0));
    return false;
  }
  if (m_diskRefusals++ == 0)
    Logger::LogWarning(
        "Uploads are refused: the store's disk has {0} MiB free, {1} MiB of it to be written by uploads under way, and "
        "{2} MiB are kept for the store's commits",
        free / MiB, m_reserved / MiB, floor / MiB);
  return true;
}

bool Pictures::IsUploadedBy(const std::string& name, int32_t userId) {
  return PictureKeeping::Instance().IsUploadedBy(name, userId);
}
void Pictures::Taken(const std::string& name, int32_t userId) { PictureKeeping::Instance().Taken(name, userId); }
void Pictures::Released(const std::string& name, int32_t userId) { PictureKeeping::Instance().Released(name, userId); }
std::function<void(const std::string&, int32_t)> Pictures::SetGivenWay(
    std::function<void(const std::string& name, int32_t userId)> givenWay) {
  return std::exchange(AlbumsGivingWay(), std::move(givenWay));
}
std::function<int32_t(int32_t)> Pictures::SetAlbumRoom(std::function<int32_t(int32_t userId)> room) {
  return std::exchange(RoomOfAlbums(), std::move(room));
}
int32_t Pictures::AlbumRoom(int32_t userId) {
  const auto& room = RoomOfAlbums();
  return room ? room(userId) : Misc::Get()->MaxPhotoCount;
}

}  // namespace server
