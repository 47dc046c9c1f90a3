#include "engine/services/CredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/services/DataFolders.h"
#include "engine/services/Display.h"

namespace engine::CredentialStore {
namespace {

// All secrets of a profile are one JSON text. The file exists only while the keychain lacks the newest text, so where
// there is a file, it is right.
class Keyring : public Singleton<Keyring> {
 public:
  bool Reading = false;

  QJsonObject& Secrets() {
    const auto file = DataFolders::Persistent() / "credentials.json";
    if (m_file != file) {
      m_file = file;
      m_useKeychain = false;
      m_secrets = Load(file);
    }
    return m_secrets;
  }

  void OpenKeychain() {
    Secrets();
    m_useKeychain = true;
    if (std::filesystem::exists(m_file)) return Save();
    Reading = true;
    Run<QKeychain::ReadPasswordJob>({}, [this](QKeychain::ReadPasswordJob& job) {
      if (std::exchange(Reading, false) && !job.error()) m_secrets = Parse(job.textData().toUtf8());
    });
  }

  void Save() {
    Reading = false;  // what is set now is newer than the answer to come
    if (!m_useKeychain || !qApp) return SaveToFile();
    Run<QKeychain::WritePasswordJob>(Text(), [this](QKeychain::WritePasswordJob& job) {
      if (job.error()) m_useKeychain = false;
      if (!m_useKeychain) return SaveToFile();
      std::error_code ignored;
      std::filesystem::remove(m_file, ignored);
    });
  }

 private:
  static QJsonObject Parse(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

  // A damaged file is kept for what may be rescued from it, and the player learns why they must sign in again.
  static QJsonObject Load(const std::filesystem::path& file) {
    DataFolders::ClearDrafts(file);
    const auto text = ReadFile(file);
    std::error_code unknown;
    if (!text && !std::filesystem::exists(file, unknown)) return {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text.value_or("")));
    if (!document.isObject()) DataFolders::SetAsideDamaged(file, "you need to sign in again");
    return document.object();
  }
  QByteArray Text() const { return QJsonDocument(m_secrets).toJson(QJsonDocument::Compact); }

  void SaveToFile() const {
    TryAndLog([&] { WriteFileAtomically(m_file, Text().toStdString(), FileAccess::OwnerOnly); });
  }

  template <class Job>
  void Run([[maybe_unused]] const QByteArray& text, std::function<void(Job&)> finished) {
    Job* job = std::make_unique<Job>("Twinpath").release();  // a job deletes itself
    job->setKey(ToQt(m_file.parent_path().string()));
    if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) job->setTextData(text);
    QObject::connect(job, &Job::finished, [job, finished] {
      finished(*job);
      Frame::Wake();
    });
    job->start();
  }

  std::filesystem::path m_file;
  QJsonObject m_secrets;
  bool m_useKeychain = false;
};

}  // namespace

void Open() {
  // Without a session bus there is no keychain, and looking for one would try to launch a bus.
  if (Display::Exists() && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) Keyring::Instance().OpenKeychain();
}

bool IsReady() { return !Keyring::Instance().Reading; }

std::string Get(const std::string& key) { return FromQt(Keyring::Instance().Secrets().value(ToQt(key)).toString()); }

void Set(const std::string& key, const std::string& secret) {
  if (IsReady() && Get(key) == secret) return;
  QJsonObject& secrets = Keyring::Instance().Secrets();
  if (secret.empty()) {
    secrets.remove(ToQt(key));
  } else {
    secrets[ToQt(key)] = ToQt(secret);
  }
  Keyring::Instance().Save();
}

}  // namespace engine::CredentialStore
