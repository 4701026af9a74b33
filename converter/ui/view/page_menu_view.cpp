#include "page_menu_view.h"

#include "catalogue.h"
#include "control_accessible.h"
#include "twips.h"
#include "view_fonts.h"

#include <QEvent>
#include <QPainter>

namespace vex {

namespace {

// The buttons lie on the background picture: 90 pixels wide with 3 between
// them, one line every 54 pixels under the picture's heading; each button is
// 765 twips high. Six lines make the classic 288 x 383 window.
constexpr int kMenuWidth = 288, kHeadingHeight = 54;
constexpr int kColumnLeft = 6, kColumnPitch = 93, kButtonWidth = 90;
constexpr int kLineTop = 54, kLinePitch = 54, kBottomMargin = 383 - kLineTop - 6 * kLinePitch;
constexpr int kPictureTop = 4, kPictureSide = 32;

const QColor kButtonText(224, 224, 224);
const QColor kFkeyText(150, 190, 228);

} // namespace

QSize PageMenuView::MenuSize()
{
    return {kMenuWidth, kLineTop + MenuLineCount() * kLinePitch + kBottomMargin};
}

QRect PageMenuView::ButtonRect(int page)
{
    const int place = PageCatalogue(page).menuPlace;
    const int column = (place - 1) % kMenuColumns, line = (place - 1) / kMenuColumns;
    return {kColumnLeft + column * kColumnPitch, kLineTop + line * kLinePitch, kButtonWidth, Twips(765)};
}

PageMenuView::PageMenuView(Artwork& artwork, QWidget* parent)
    : QWidget(parent), artwork_(artwork)
{
    setGeometry(QRect(QPoint(0, 0), MenuSize()));
    QPalette buttonPalette;
    buttonPalette.setColor(QPalette::WindowText, kButtonText);
    QPalette fkeyPalette;
    fkeyPalette.setColor(QPalette::WindowText, kFkeyText);

    for (int page = 1; page <= kPageCount; ++page) {
        auto* label = new ClickLabel(this);
        label->setGeometry(ButtonRect(page));
        label->setFont(ArialFont(9));
        label->setPalette(buttonPalette);
        // The title stands on the button's last line, under its picture.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->setContentsMargins(0, 0, 0, 3);
        label->setText(QString::fromStdString(PageCatalogue(page).menuCaption));
        label->installEventFilter(this);
        LabMenu[static_cast<size_t>(page)] = label;

        const int key = FunctionKeyOfPage(page);
        if (key == 0)
            continue;
        const QRect button = ButtonRect(page);
        auto* fkey = new QLabel(this);
        fkey->setGeometry(button.right() - 27, button.top() + 3, 24, 14);
        fkey->setFont(ArialFont(9));
        fkey->setPalette(fkeyPalette);
        fkey->setAlignment(Qt::AlignRight | Qt::AlignTop);
        fkey->setText(QStringLiteral("F%1").arg(key));
        // A click on the corner still belongs to the button beneath.
        fkey->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The button's description names its key.
        KeepOutOfAccessibleTree(fkey);
        fkey->installEventFilter(this);
        LabFkey[static_cast<size_t>(key)] = fkey;
    }
}

void PageMenuView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The image holds the labels' texts: then they draw nothing, and the
    // frame needs no font.
    textsInImage_ = artwork_.DrawMenuImage(p, size());
    if (!textsInImage_)
        PaintArtwork(p);
}

bool PageMenuView::eventFilter(QObject* watched, QEvent* event)
{
    // A label has no background of its own, so it is painted in the same
    // pass as the menu beneath it: the menu's choice in this pass holds.
    if (event->type() == QEvent::Paint && textsInImage_ && watched->parent() == this)
        return true;
    return QWidget::eventFilter(watched, event);
}

void PageMenuView::PaintArtwork(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    artwork_.MenuBackground().render(&p, QRectF(rect()));
    artwork_.MenuHeading().render(&p, QRectF(0, 0, kMenuWidth, kHeadingHeight));
    for (int page = 1; page <= kPageCount; ++page) {
        const QRect button = ButtonRect(page);
        artwork_.MenuTile().render(&p, QRectF(button));
        const QRectF picture(button.left() + (button.width() - kPictureSide) / 2.0, button.top() + kPictureTop,
                             kPictureSide, kPictureSide);
        artwork_.PagePicture(page).render(&p, picture);
    }
}

} // namespace vex
