/*
 * Draws one cell and keeps the drawing in step with it. Init binds the cell and draws its full
 * state once; afterwards OnPropertyChanged passes a change on to the refresh that shows it.
 * States, place and motions are set as named properties of the node, while RefreshCardDefine picks
 * the sprites of face and background. Selection uses two marks, so that a face can stay revealed
 * for a while after it ends. UnInit clears what would carry over to the next cell.
 */
#include "client/fight/fight/board/CellItem.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "client/ui/effects/SpriteAnimPlayer.h"
#include "common/config/DefineManager.h"
#include "common/records/MemberName.h"
#include "models/account/PlayerCard.h"
#include "models/cosmetics/Disguise.h"
#include "models/data/boards/LineCardDefine.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/general/Misc.h"

namespace client {

namespace {

constexpr float DesignWidth = 65;
constexpr const char* BackgroundAtlas = "SpriteAtlas/CellBackgrounds";

}  // namespace

COMPONENT(CellItem, cellBgp, cellIcon);

void CellItem::Init(const Shared<LineCell>& cell, GameType gameType) {
  UnInit();
  m_cell = cell;
  m_gameType = gameType;
  m_whileBound.Add(cell->PropertyChanged, this, &CellItem::OnPropertyChanged);
  // Set here and not through RefreshIsEmpty, so that binding a cell plays neither the appear nor
  // the vanish motion.
  GetNode().Set("filled", m_isFilled = !cell->IsEmpty());
  RefreshState();
  RefreshTerrain();
  RefreshHP();
}

void CellItem::UnInit() {
  StopTransition();
  m_whileBound.Clear();
  // Otherwise the delayed end of a reveal would fall on the cell that is bound next.
  m_concealAgain.Stop();
  m_cell.Reset();
  for (const char* mark : {"selected", "revealed"}) GetNode().Set(mark, false);
  GetNode().Set("motion", "");
}

void CellItem::Place(int32_t row, int32_t column, bool isInWindow, bool glide) {
  // ActiveSelf is read before SetActive below, so a view that was hidden does not glide in from
  // its old place.
  GetNode().Set("glides", glide && ActiveSelf());
  GetNode().Set("row", row);
  GetNode().Set("column", column);
  SetActive(isInWindow);
}

float CellItem::UIScale() const { return GetNode().Size().x / DesignWidth; }

const SpriteRef& CellItem::IconSprite() const { return cellIcon->Sprite(); }

void CellItem::SetIcon(const SpriteRef& sprite) {
  if (!m_cell || m_cell->IsEmpty()) return;
  StopTransition();
  cellIcon->SetSprite(sprite);
}

void CellItem::OnPropertyChanged(std::string_view name) {
  using Name = MemberName<LineCell>;
  static const Name state = &LineCell::State, isEmpty = &LineCell::IsEmpty, hp = &LineCell::HP,
                    maxHp = &LineCell::MaxHP, define = &LineCell::DefineName, terrain = &LineCell::Terrain,
                    card = &LineCell::CardDefineName, forbidChosen = &LineCell::ForbidChosen;
  if (name == state) RefreshState();
  if (name == isEmpty) RefreshIsEmpty();
  if (name == hp || name == maxHp || name == define) RefreshHP();
  if (name == terrain) RefreshTerrain();
  // While the view counts as empty, a new card is not drawn; RefreshIsEmpty draws it once the cell
  // is filled.
  if (name == card && m_isFilled) {
    RefreshCardDefine();
    GetNode().Set("motion", "appear");
  }
  if (name == state || name == forbidChosen) OnChoosableChanged(*this);
}

void CellItem::RefreshState() {
  GetNode().Set("frozen", m_cell->Has(LineCellState::Frozen));
  GetNode().Set("concealed", m_cell->Has(LineCellState::ConcealCard));
}

void CellItem::RefreshTerrain() {
  GetNode().Set("river", HasFlag(m_cell->Terrain(), Terrain::River));
  GetNode().Set("tide", HasFlag(m_cell->Terrain(), Terrain::Tide));
  RefreshCardDefine();
}

void CellItem::RefreshHP() {
  // A cell with 2 of 3 points sends 2 if its define shows HP; one with a maximum of 1 sends 0.
  const bool isShown = m_cell->MaxHP() > 1 && m_cell->Define() && m_cell->Define()->ShowHP;
  GetNode().Set("hp", isShown ? m_cell->HP() : 0);
}

void CellItem::RefreshIsEmpty() {
  if (std::exchange(m_isFilled, !m_cell->IsEmpty()) == m_isFilled) return;
  GetNode().Set("motion", m_isFilled ? "appear" : "vanish");
  GetNode().Set("filled", m_isFilled);
  if (m_isFilled) return RefreshCardDefine();
  if (const auto define = m_cell->Define()) PlayEffect(define->DeathEffect);
}

void CellItem::RefreshCardDefine() {
  if (m_cell->IsEmpty()) return;
  StopTransition();
  const auto card = DefineManager::Instance().GetDefine<LineCardDefine>(m_cell->CardDefineName());
  if (!card) {
    cellIcon->SetSprite({});
    return Logger::LogError("pos=[{0},{1}], CardDefine({2})'s CardDefine Not Found", m_cell->LinePoint().Row,
                            m_cell->LinePoint().Col, m_cell->CardDefineName());
  }
  // A dealt piece takes only the icon's name from its card, and the picture from a common set of
  // faces. A piece with a custom card, or without a define, uses the card's own atlas and may play
  // a transition.
  const bool isDealt = m_cell->Define() && !m_cell->Define()->CustomCard();
  if (!isDealt && !card->TransitionSprites.empty()) {
    PlayTransition(*card);
  } else {
    cellIcon->SetSprite(SpriteAtlasHelper::GetSprite(isDealt ? DealtFaceAtlas() : card->SpriteAtlas, card->Icon));
  }
  const std::string background = HasFlag(m_cell->Terrain(), Terrain::River) ? "River" : card->Bgp;
  // An empty name clears the image, which may still hold the background of an earlier card.
  cellBgp->SetSprite(background.empty() ? SpriteRef() : SpriteAtlasHelper::GetSprite(BackgroundAtlas, background));
  PlayEffect(card->SwitchEffect);
}

// A sprite that the atlas lacks is left out, and the icon ends the list.
void CellItem::PlayTransition(const LineCardDefine& card) {
  std::vector<SpriteRef> sprites;
  if (const auto atlas = ResourcePool::LoadResource<SpriteAtlas>(card.SpriteAtlas)) {
    for (const std::string& name : card.TransitionSprites) {
      // With the names a, b and c, of which the atlas lacks b, and the icon d, the sprites are a,
      // c, d.
      if (SpriteRef sprite = atlas->GetSprite(name)) sprites.push_back(std::move(sprite));
    }
  }
  if (const SpriteRef icon = SpriteAtlasHelper::GetSprite(card.SpriteAtlas, card.Icon)) sprites.push_back(icon);
  if (!m_transition) m_transition = cellIcon->GetNode().AddComponent<SpriteAnimPlayer>();
  m_transition->SetSprites(std::move(sprites));
  m_transition->Play();
}

void CellItem::StopTransition() const {
  if (m_transition) m_transition->Stop();
}

// Against others, the player sees the set of faces that they have chosen.
std::string CellItem::DealtFaceAtlas() const {
  const auto& player = PlayerManager::MyCard();
  const bool isChosen = m_gameType == GameType::PVP && player;
  // A chosen face without a define falls back to the PVE atlas, which the other modes use as well.
  const auto faces = isChosen ? DefineManager::Instance().GetDefine<DisguiseDefine>(player->LineCellFace()) : nullptr;
  return faces ? faces->CellSpriteAtlas : Misc::Get()->PVESpriteAtlas;
}

void CellItem::SetSelected() {
  if (!m_cell || !m_cell->Choosable()) return;
  // The end of a reveal, still pending from CancelSelected, would otherwise hide the face that is
  // selected again.
  m_concealAgain.Stop();
  GetNode().Set("selected", true);
  GetNode().Set("revealed", true);
}

void CellItem::CancelSelected() {
  GetNode().Set("selected", false);
  const auto define = m_cell ? m_cell->Define() : nullptr;
  // With a delay of 500 the selected mark goes at once and the reveal half a second later. Without
  // a cell or a define the delay is 0.
  m_concealAgain.After(define ? define->RecoverDisguiseDelayMs : 0, this, [this] { GetNode().Set("revealed", false); });
}

void CellItem::ShakeIcon() {
  // The node holds one motion at a time, so a shake on an emptied cell would replace its
  // vanishing.
  if (m_isFilled) GetNode().Set("motion", "shake");
}

void CellItem::Blink() { GetNode().Set("motion", "blink"); }

void CellItem::PlayEffect(const std::string& effectRes) {
  const auto effect = effectRes.empty() ? nullptr : SceneObjectPool::Allocate(effectRes, this);
  if (!effect) return;
  effect->SetPosition(Position());
  effect->SetScale(UIScale());
}

}  // namespace client
