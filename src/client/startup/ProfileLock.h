#pragma once

#include <filesystem>

namespace client {

// One program at a time plays a profile: two would sign its account in by turns, each putting the other out, and write
// over each other's settings. The lock is the kernel's, held by an open file, so it ends with the process however that
// ends, and a game that crashed never keeps the next one out.
class ProfileLock {
 public:
  // Throws with one line when another program holds the profile in `folder`, or the lock cannot be made there.
  explicit ProfileLock(const std::filesystem::path& folder);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int m_file = -1;
};

}  // namespace client
