#include <gmock/gmock.h>

#include <atomic>
#include <iostream>
#include <random>

#include "appcore/fight/FightManager.h"
#include "common/random/SafeRandom.h"
#include "engine/Ui.h"
#include "engine/services/FileDialogs.h"
#include "journeys/support/FightJourney.h"
#include "support/network/DelayedRelay.h"

namespace client {
namespace {

using namespace std::chrono;

int64_t FromEnvironment(const char* name, int64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : fallback;
}

// Ends the process when the frame loop stops for that long, since a hung step never returns to the test.
class Watchdog {
 public:
  Watchdog(seconds patience, std::string seedNote)
      : m_thread([this, patience, note = std::move(seedNote)] {
          std::unique_lock lock(m_mutex);
          for (int64_t seen = -1; !m_over;) {
            if (m_woken.wait_for(lock, patience, [&] { return m_over || m_beats != seen; })) {
              seen = m_beats;
              continue;
            }
            std::cerr << "The frame loop has hung, " << note << '\n';
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(m_mutex);
      m_over = true;
    }
    m_woken.notify_all();
    m_thread.join();
  }
  void Beat() {
    {
      std::lock_guard lock(m_mutex);
      ++m_beats;
    }
    m_woken.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_woken;
  int64_t m_beats = 0;
  bool m_over = false;
  std::thread m_thread;
};

// Whether a press at that point would reach the node, or something inside it.
bool IsInFront(Node& node, Vec2 point) {
  const auto hits = Pointer::HitTest(point);
  return !hits.empty() && (hits.front()->IsInside(node) || node.IsInside(hits.front()));
}

// Fights that end by themselves: robots that link quickly, and no waits.
std::map<std::string, std::string> QuickFights() { return support::BriskFights("Board_Picnic", 600); }

// A player who does anything at all: clicks whatever can be clicked, types nonsense, presses keys, and loses the
// connection now and then, with every choice drawn from a seed. The client must not crash, freeze or log an error
// other than the lost connection's.
//
// TWINPATH_MONKEY_SEED repeats a run's choices (the server keeps its own time, so a rare fault may need a few runs),
// and TWINPATH_MONKEY_SECONDS makes it longer.
class MonkeyJourney : public support::FightJourney {
 protected:
  MonkeyJourney() : FightJourney(QuickFights()) {
    SetGateway(relay.Url());
    FileDialogs::SetChooser([](const FileDialogs::Request&) { return std::nullopt; });
    UIViewManager::OnOpenView.Add(this, [this](const std::string& name, UIBaseView&) { ++m_opened[name]; });
  }
  ~MonkeyJourney() override { FileDialogs::SetChooser({}); }

  // What the player could click now: enabled, shown, and in front at that point.
  std::vector<std::pair<Ref<Node>, Vec2>> Targets() const {
    std::vector<std::pair<Ref<Node>, Vec2>> targets;
    for (const auto& pointer : driver->Get("").GetComponentsInChildren<Pointer>()) {
      if (!pointer->IsInteractable()) continue;
      Node& node = pointer->GetNode();
      const Rect rect = node.WorldRect();
      if (rect.Size().x < 1 || rect.Size().y < 1) continue;
      const Vec2 point{Lerp(rect.Min.x, rect.Max.x, Uniform(0.1f, 0.9f)),
                       Lerp(rect.Min.y, rect.Max.y, Uniform(0.1f, 0.9f))};
      if (IsInFront(node, point)) targets.emplace_back(&node, point);
    }
    return targets;
  }

  // A board that takes taps, as the fight view that is open has it.
  bool HasBoard() const {
    if (!FightManager::Instance().Controller()) return false;
    const auto views = UIViewManager::Layer(UIFormType::NormalUp).GetComponentsInChildren<BaseLineFightView>();
    if (views.empty() || !views[0]->MyCheckerboard()) return false;
    const CellCheckerboard& board = *views[0]->MyCheckerboard();
    return board.CellCtrller() && board.LineGrid();
  }

  float Uniform(float from, float to) const { return std::uniform_real_distribution(from, to)(m_random); }
  int Below(int count) const { return std::uniform_int_distribution(0, count - 1)(m_random); }
  bool Chance(double p) const { return std::bernoulli_distribution(p)(m_random); }

  void ClickSomething() {
    const auto targets = Targets();
    if (targets.empty()) return driver->Step();
    const auto& [node, point] = targets[size_t(Below(int(targets.size())))];
    m_did.push_back("click " + node->Name());
    driver->ClickAt(point);
  }

  void ClickAnywhere() {
    const Rect screen = driver->Get("").WorldRect();
    m_did.push_back("click anywhere");
    driver->ClickAt({Uniform(screen.Min.x, screen.Max.x), Uniform(screen.Min.y, screen.Max.y)});
  }

  void LinkAPair() {
    if (!HasBoard()) return driver->Step();
    const auto move = FindMove();
    if (!move) return driver->Step();
    m_did.emplace_back("link a pair");
    Tap(*move->StartCell);
    if (HasBoard()) Tap(*move->EndCell);
  }

  void TypeSomething() {
    std::vector<Ref<TextField>> fields;
    for (const auto& field : driver->Get("").GetComponentsInChildren<TextField>()) {
      if (IsInFront(field->GetNode(), field->GetNode().WorldRect().Center())) fields.push_back(field);
    }
    if (fields.empty()) return driver->Step();
    static const std::vector<std::string> words = {
        "",        "Maple",       "13800000000",         "123456",
        "  ",      "雪狐 🦊", std::string(300, 'x'), "'; DROP TABLE documents; --",
        "{0} {1}", "-1"};
    const std::string& word = words[size_t(Below(int(words.size())))];
    TextField& field = *fields[size_t(Below(int(fields.size())))];
    m_did.push_back("type " + word.substr(0, 20));
    field.Focus();
    driver->Step();
    field.SetText(word);
    driver->PressKey(Chance(0.5) ? Key::Return : Key::Tab);
  }

  void PressAKey() {
    constexpr std::array keys = {Key::Escape, Key::Return, Key::Space,  Key::Backspace, Key::Tab, Key::Digit1,
                                 Key::Digit2, Key::Digit3, Key::Digit4, Key::E,         Key::Q,   Key::W};
    const Key key = keys[size_t(Below(int(keys.size())))];
    m_did.push_back(Format("key {0}", int(key)));
    driver->PressKey(key);
  }

  void Scroll() {
    const auto targets = Targets();
    const Rect screen = driver->Get("").WorldRect();
    const Vec2 at = targets.empty() ? screen.Center() : targets[size_t(Below(int(targets.size())))].second;
    m_did.emplace_back("scroll");
    if (Chance(0.5)) return driver->Wheel(at, Below(7) - 3);
    driver->Drag(at, at + Vec2{Uniform(-300, 300), Uniform(-300, 300)});
  }

  void CutTheConnection() {
    ++m_cuts;
    m_did.emplace_back("cut the connection");
    relay.Sever();
    driver->Step();
  }

  void Idle() {
    m_did.emplace_back("wait");
    for (int frames = Below(90); frames-- > 0;) {
      driver->Step();
      std::this_thread::sleep_for(1ms);
    }
  }

  void Act() {
    const int roll = Below(100);
    if (roll < 40) return ClickSomething();
    if (roll < 50) return ClickAnywhere();
    if (roll < 62) return LinkAPair();
    if (roll < 68) return TypeSomething();
    if (roll < 76) return PressAKey();
    if (roll < 80) return Scroll();
    if (roll < 81) return CutTheConnection();
    Idle();
  }

  // A screen that has been covered, or has offered nothing to click, for this long is frozen.
  void ExpectResponsive() {
    const auto now = steady_clock::now();
    if (!IsCovered() && !Targets().empty()) m_lastResponsive = now;
    if (now - m_lastResponsive < seconds(40)) return;
    throw std::runtime_error(
        Format("The screen has been frozen since: {0}\nIt shows: {1}", Recent(), Join(driver->Texts(), " | ")));
  }

  std::string Recent() const {
    const size_t from = m_did.size() > 30 ? m_did.size() - 30 : 0;
    return Join(std::vector(m_did.begin() + long(from), m_did.end()), ", ");
  }

  // A lost connection is an event of the game, not a fault, and logs no error either.
  void ExpectNoErrors() {
    for (const std::string& error : TakeErrors()) {
      ADD_FAILURE() << error << "\nafter: " << Recent();
    }
  }

  void Run(seconds length) {
    std::cout << "The monkey's seed is " << m_seed << " (TWINPATH_MONKEY_SEED), and it plays for " << length.count()
              << " s\n";
    RecordProperty("seed", std::to_string(m_seed));
    SafeRandom::Seed(int32_t(m_seed));
    Play();
    Watchdog watchdog(seconds(60), Format("with the seed {0}", m_seed));
    const auto end = steady_clock::now() + length;
    m_lastResponsive = steady_clock::now();
    while (steady_clock::now() < end && !HasFailure()) {
      try {
        Act();
      } catch (const std::exception& failure) {
        FAIL() << failure.what() << "\nafter: " << Recent();
      }
      watchdog.Beat();
      if (Application::IsQuitting()) {
        ++m_launches;
        m_did.emplace_back("launch again");
        Exit();
        Launch();
      }
      ExpectResponsive();
      ExpectNoErrors();
    }
    std::cout << Format(
        "It did {0} things, cut the connection {1} times ({2} were made), quit and came back {3} times, "
        "and saw:",
        m_did.size(), m_cuts, relay.ConnectionCount(), m_launches);
    for (const auto& [name, times] : m_opened) std::cout << ' ' << name << " " << times;
    std::cout << '\n';
  }

  support::DelayedRelay relay{server.Url("tcp"), 5ms};

 private:
  int64_t m_seed = FromEnvironment("TWINPATH_MONKEY_SEED", 1);
  mutable std::mt19937_64 m_random{uint64_t(m_seed)};
  std::vector<std::string> m_did;
  std::map<std::string, int> m_opened;
  int m_cuts = 0, m_launches = 0;
  steady_clock::time_point m_lastResponsive;
};

TEST_F(MonkeyJourney, PlaysOnThroughAnythingThatAPlayerDoes) {
  Run(seconds(FromEnvironment("TWINPATH_MONKEY_SECONDS", 30)));
}

}  // namespace
}  // namespace client
