#include "engine/assets/SpritePainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "common/core/Format.h"
#include "common/crypto/Hash.h"
#include "engine/assets/PaintedSprites.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteRecipe.h"

namespace engine {
namespace {

// The font holds each emoji as one bitmap of 136 by 128 pixels, drawn at this pixel size.
constexpr int EmojiPixelSize = 109;
constexpr int EmojiSide = 128;
constexpr int LargestPaintedSide = 4096;

QFont EmojiFont() {
  QFont font("Noto Color Emoji");
  font.setPixelSize(EmojiPixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

bool IsEmoji(const std::string& source) {
  const auto text = QString::fromStdString(source).toUcs4();
  const auto font = QRawFont::fromFont(EmojiFont());
  constexpr uint EmojiSelector = 0xfe0f;
  return !text.empty() &&
         std::ranges::all_of(text, [&](uint c) { return c == EmojiSelector || font.supportsCharacter(c); });
}

// Each glyph's bitmap is drawn by hand, where the painter would draw the text as it does: through a cache of every
// glyph that it has drawn, which would keep a bitmap of each emoji ever shown for as long as the game runs. A sprite
// keeps what was painted from it. The glyph goes where the painter puts it, to the whole pixel.
QImage EmojiImage(const std::string& emoji) {
  QImage image(EmojiSide, EmojiSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QTextLayout layout(QString::fromStdString(emoji), EmojiFont(), &image);  // as a painter on the image lays it out
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QPointF top((EmojiSide - line.naturalTextWidth()) / 2, (EmojiSide - line.height()) / 2);
  QPainter painter(&image);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto places = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QPointF origin = top + places[i];
      const QRectF box = font.boundingRect(glyphs[i]);
      painter.drawImage(QPoint(qFloor(origin.x()) + qFloor(box.x()), qFloor(origin.y()) + qFloor(box.y())),
                        font.alphaMapForGlyph(glyphs[i]));
    }
  }
  return image;
}

QByteArray SvgText(const SpriteLayer& layer) {
  const auto path = std::filesystem::path(layer.Source).replace_extension().string();
  auto text = QByteArray::fromStdString(Resources::Read(path).value_or(""));
  for (const auto& [from, to] : layer.Colors) text.replace(from.c_str(), to.c_str());
  return text;
}

// Empty for a layer that cannot be drawn. Views ask at every change of sprite, so answers are kept.
QSizeF LayerSize(const SpriteLayer& layer) {
  static std::map<std::string, QSizeF> sizes;
  static uint64_t revision = 0;
  if (std::exchange(revision, ResourceIndex::Revision()) != ResourceIndex::Revision()) sizes.clear();

  const auto [entry, isNew] = sizes.try_emplace(layer.Source);
  if (!isNew) return entry->second;
  if (!layer.IsSvg()) {
    if (IsEmoji(layer.Source)) entry->second = QSizeF(EmojiSide, EmojiSide);
  } else if (const auto text = SvgText(layer); !text.isEmpty()) {
    entry->second = QSvgRenderer(text).defaultSize();
  }
  return entry->second;
}

QSizeF RecipeSize(const SpriteRecipe& recipe) {
  const auto isBroken = [](const SpriteLayer& layer) { return LayerSize(layer).isEmpty(); };
  return recipe.empty() || std::ranges::any_of(recipe, isBroken) ? QSizeF(0, 0) : LayerSize(recipe.front());
}

void PaintLayer(QImage& image, const SpriteLayer& layer) {
  const QSizeF size = LayerSize(layer).scaled(image.size(), Qt::KeepAspectRatio) * layer.Scale;
  const QRectF box(QPointF(-size.width() / 2, -size.height() / 2), size);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.translate(image.width() * (0.5 + layer.X), image.height() * (0.5 + layer.Y));
  painter.rotate(layer.Rotation);
  painter.setOpacity(layer.Opacity);
  if (layer.IsSvg()) {
    QSvgRenderer(SvgText(layer)).render(&painter, box);
  } else {
    // The painter's own scaling samples four pixels only, which makes small emoji ragged.
    painter.drawImage(box,
                      EmojiImage(layer.Source).scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}

void ApplyStyle(QImage& image, const SpriteStyle& style) {
  const QColor tint = style.Tint.empty() ? QColor(Qt::white) : QColor(QString::fromStdString(style.Tint));
  if (!style.Grey && tint.rgb() == QColor(Qt::white).rgb()) return;
  const QRgb by = tint.rgb();
  const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), size_t(image.width()) * image.height());
  for (QRgb& pixel : pixels) {
    if (style.Grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                  qAlpha(pixel));
  }
}

// What the emoji are painted from: the font that the system has, its revision and check (its head table), and Qt.
const std::string& EmojiFontIdentity() {
  static const std::string identity = [] {
    const QRawFont font = QRawFont::fromFont(EmojiFont());
    const QByteArray head = font.fontTable("head");
    return Format("{0} {1} {2} Qt {3}", font.familyName().toStdString(), font.styleName().toStdString(),
                  common::Hash::Md5(std::string_view(head.constData(), size_t(head.size()))), qVersion());
  }();
  return identity;
}

// Names all that the picture is painted from, for the pictures kept between launches.
std::string PaintedKey(const SpriteRecipe& recipe, QSize size, const SpriteStyle& style) {
  std::string key = Format("sprite {0}x{1} tint {2} grey {3} Qt {4}", size.width(), size.height(), style.Tint,
                           style.Grey, qVersion());
  for (const SpriteLayer& layer : recipe) {
    const std::string drawn = layer.IsSvg() ? common::Hash::Md5(std::string_view(SvgText(layer))) : EmojiFontIdentity();
    key += Format("\n{0} scale {1} at {2},{3} turned {4} opacity {5} from {6}", layer.Source, layer.Scale, layer.X,
                  layer.Y, layer.Rotation, layer.Opacity, drawn);
  }
  return key;
}

// The picture's pixels become the image's, without a copy.
QImage ToImage(PaintedSprites::Picture picture) {
  const int width = int(picture.Width), height = int(picture.Height);
  uint32_t* pixels = picture.Pixels.release();
  return {reinterpret_cast<uchar*>(pixels),
          width,
          height,
          width * 4,
          QImage::Format_ARGB32_Premultiplied,
          [](void* owned) { delete[] static_cast<uint32_t*>(owned); },
          pixels};
}

QSize FitInto(const QSizeF& natural, const QSize& bounds) {
  if (bounds.width() <= 0 && bounds.height() <= 0) return natural.toSize();
  const auto limit = [](int side) { return side > 0 ? std::min(side, LargestPaintedSide) : LargestPaintedSide; };
  return natural.scaled(limit(bounds.width()), limit(bounds.height()), Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

}  // namespace

QImage PaintSprite(const SpriteRef& sprite, const QSize& bounds, const SpriteStyle& style) {
  const auto recipe = FindSpriteRecipe(sprite);
  const QSizeF natural = RecipeSize(recipe);
  if (natural.isEmpty()) return {};
  const QSize size = FitInto(natural, bounds);
  std::string key;
  if (PaintedSprites::IsKeeping()) {
    key = PaintedKey(recipe, size, style);
    if (PaintedSprites::Picture kept = PaintedSprites::Find(key); !kept.IsEmpty()) return ToImage(std::move(kept));
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (const auto& layer : recipe) PaintLayer(image, layer);
  ApplyStyle(image, style);
  // Rows of 32-bit pixels follow each other without a gap.
  if (!key.empty())
    PaintedSprites::Keep(
        key, image.width(), image.height(),
        {reinterpret_cast<const uint32_t*>(image.constBits()), size_t(image.width()) * image.height()});
  return image;
}

bool Sprites::Exists(const SpriteRef& sprite) { return NaturalSize(sprite).Width > 0; }

SpriteSize Sprites::NaturalSize(const SpriteRef& sprite) {
  const QSizeF size = RecipeSize(FindSpriteRecipe(sprite));
  return {float(size.width()), float(size.height())};
}

}  // namespace engine
