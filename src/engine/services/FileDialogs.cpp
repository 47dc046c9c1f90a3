/*
 * Shows a file dialog for a request and turns its outcome into a call of the answer. `Show` first
 * tries the chooser kept in `DialogState`; without one it builds a QML dialog, ties both of its
 * closing signals to the answer and opens it. Whatever the outcome, even when the dialog cannot be
 * built, the answer goes through `AnswerSoon`.
 */
#include "engine/services/FileDialogs.h"

#include <QDir>
#include <QQmlComponent>

#include "common/core/log/Logger.h"
#include "engine/scene/Routine.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/SignalRelay.h"
#include "engine/scene/detail/Stage.h"

namespace engine::FileDialogs {
namespace {

struct DialogState : Singleton<DialogState> {
  std::function<std::optional<std::filesystem::path>(const Request&)> Chooser;
};

// The delay keeps the answer from running inside `Show` or a signal of the dialog. The lambda
// holds copies, since the arguments may be gone by then.
void AnswerSoon(const Answer& answer, const std::optional<std::filesystem::path>& path) {
  CallAfter(DialogState::Instance(), 0, [=] { answer(path); });
}

QObject* CreateDialog(const Request& request) {
  constexpr int OpenFile = 0, SaveFile = 2;
  Stage& stage = Stage::Current();
  QQmlComponent source(&stage.Engine());
  source.setData("import QtQuick.Dialogs\nFileDialog {}", {});
  QObject* dialog =
      source.createWithInitialProperties({{"title", ToQt(request.Title)},
                                          {"nameFilters", QStringList(ToQt(request.Filter))},
                                          {"fileMode", request.Save ? SaveFile : OpenFile},
                                          {"defaultSuffix", ToQt(request.DefaultSuffix)},
                                          {"currentFolder", QUrl::fromLocalFile(QDir::homePath())},
                                          {"parentWindow", QVariant::fromValue<QWindow*>(&stage.Window())}});
  if (!dialog) Logger::LogError("The file dialog cannot be built: {0}", FromQt(source.errorString()));
  // The window owns the dialog, which is therefore deleted with it if neither signal ever comes.
  if (dialog) dialog->setParent(&stage.Window());
  return dialog;
}

}  // namespace

void Show(const Request& request, Answer answer) {
  if (const auto& chooser = DialogState::Instance().Chooser) return AnswerSoon(answer, chooser(request));
  QObject* dialog = CreateDialog(request);
  if (!dialog) return AnswerSoon(answer, std::nullopt);

  const auto finishOn = [&](const char* signal, bool chosen) {
    // Captures by value, because `Show` has returned by the time the user chooses.
    const auto finish = [=] {
      // An address that is not a local file gives an empty path, which is answered like a cancel.
      const std::filesystem::path path = FromQt(dialog->property("selectedFile").toUrl().toLocalFile());
      AnswerSoon(answer, chosen && !path.empty() ? std::optional(path) : std::nullopt);
      dialog->deleteLater();
    };
    SignalRelay::Attach(*dialog, signal, finish);
  };
  finishOn("accepted()", true);
  finishOn("rejected()", false);
  QMetaObject::invokeMethod(dialog, "open");
}

void SetChooser(std::function<std::optional<std::filesystem::path>(const Request&)> chooser) {
  DialogState::Instance().Chooser = std::move(chooser);
}

}  // namespace engine::FileDialogs
