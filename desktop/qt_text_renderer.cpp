#include "desktop/qt_text_renderer.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Installed faces do not change while the program runs, so each list is resolved once.
QString faceOf(const std::vector<std::string>& faces)
{
    static std::map<std::vector<std::string>, QString> chosen;
    auto found = chosen.find(faces);
    if (found == chosen.end()) {
        const QStringList installed = QFontDatabase::families();
        QString face = QString::fromStdString(faces.back());
        for (const std::string& candidate : faces) {
            if (installed.contains(QString::fromStdString(candidate))) {
                face = QString::fromStdString(candidate);
                break;
            }
        }
        found = chosen.emplace(faces, face).first;
    }
    return found->second;
}

// A caption's box as QLabel lays it out, and its ink rise. Shaping a caption is slow next to a
// lookup, and the program shows a small set of captions again and again (each ＋/－ sets two),
// so each is measured once per font.
struct CaptionMetrics {
    QSize box;
    int inkRise = 0;
};

struct CaptionKey {
    QFont font;
    QString caption;

    bool operator==(const CaptionKey&) const = default;
};

size_t qHash(const CaptionKey& key, size_t seed)
{
    return qHashMulti(seed, key.font, key.caption);
}

CaptionMetrics captionMetrics(const QFont& font, const QString& caption)
{
    // Keyed by the font itself: building its key() string costs more than the lookup.
    static QHash<CaptionKey, CaptionMetrics> measured;
    const CaptionKey key{font, caption};
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        // The captions are the program's own few texts; the bound only keeps memory finite.
        if (measured.size() >= 4096)
            measured.clear();
        const QFontMetrics metrics(font);
        const QRect box =
            metrics.boundingRect(0, 0, -1, 2000, Qt::AlignLeft | Qt::AlignTop, caption);
        const int rise = std::max(0, -metrics.tightBoundingRect(caption).top() - metrics.ascent());
        found = measured.insert(key, CaptionMetrics{box.size(), rise});
    }
    return *found;
}

} // namespace

bool faceInstalled(const FontSpec& font)
{
    const QStringList installed = QFontDatabase::families();
    return std::any_of(font.faces.begin(), font.faces.end(), [&installed](const std::string& face) {
        return installed.contains(QString::fromStdString(face));
    });
}

int inkRise(const QFont& font, const QString& caption)
{
    return captionMetrics(font, caption).inkRise;
}

QFont toQFont(const FontSpec& wanted)
{
    QFont font;
    if (!wanted.faces.empty())
        font = QFont(faceOf(wanted.faces));
    font.setPixelSize(wanted.pixelSize);
    font.setBold(wanted.bold);
    if (wanted.stretch != 100)
        font.setStretch(wanted.stretch);
    return font;
}

QImage canvasImage(const PixelCanvas& canvas)
{
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  qsizetype(canvas.width()) * qsizetype(sizeof(Rgb)), QImage::Format_RGB32);
}

const QFont& QtTextRenderer::resolved(const FontSpec& font) const
{
    if (!hasLast_ || !(lastSpec_ == font)) {
        lastSpec_ = font;
        lastFont_ = toQFont(font);
        hasLast_ = true;
    }
    return lastFont_;
}

PrintedText QtTextRenderer::draw(const Bitmap& target, double x, double y, std::string_view text,
                                 const FontSpec& described, Rgb colour) const
{
    QImage image(reinterpret_cast<uchar*>(target.bits), target.width, target.height,
                 qsizetype(target.width) * qsizetype(sizeof(Rgb)), QImage::Format_RGB32);
    const QFont& font = resolved(described);
    const QString string = qtText(text);
    const QFontMetricsF metrics(font, &image);
    const QPointF baseline(x, y + metrics.ascent());
    // The advance box and the glyphs' own box (which may stick out of it), a pixel more around
    // for antialiased edges.
    QRectF box = QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(string), metrics.height())
                     .united(metrics.boundingRect(string))
                     .translated(baseline)
                     .adjusted(-1, -1, 1, 1);
    box = box.intersected(QRectF(0, 0, target.width, target.height));
    PrintedText printed{{}, metrics.height()};
    if (!box.isEmpty()) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(colour));
        painter.drawText(baseline, string);
        painter.end();
        printed.changed = PixelRect{int(std::floor(box.left())), int(std::floor(box.top())),
                                    int(std::ceil(box.right())), int(std::ceil(box.bottom()))};
    }
    return printed;
}

int QtTextRenderer::textWidth(const FontSpec& font, std::string_view text) const
{
    return QFontMetrics(resolved(font)).horizontalAdvance(qtText(text));
}

// As QLabel's size hint for plain text: the text's bounding box, and for an empty caption one
// average character; the caption's ink rise above it (LabelView's top margin).
TextSize QtTextRenderer::captionSize(const FontSpec& font, std::string_view caption) const
{
    const QFont& qfont = resolved(font);
    if (caption.empty()) {
        const QFontMetrics metrics(qfont);
        return {metrics.averageCharWidth(), metrics.height()};
    }
    const CaptionMetrics measured = captionMetrics(qfont, qtText(caption));
    return {measured.box.width(), measured.box.height() + measured.inkRise};
}

double QtTextRenderer::lineHeight(const FontSpec& font) const
{
    return QFontMetricsF(resolved(font)).height();
}
