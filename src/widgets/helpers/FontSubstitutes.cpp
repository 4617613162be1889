/*
 * Gives the Windows family names lists of substitutes, then sets the application font to one of
 * those names, so that Qt finds an installed face through the list.
 */
#include "widgets/helpers/FontSubstitutes.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {
// The interface font of the system the forms were drawn on.
const char *const DefaultFamily = "Microsoft Yahei";
constexpr int DefaultPointSize = 9;

QStringList sansSubstitutes()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
}
} // namespace

void installFontSubstitutes()
{
    const QStringList sans = sansSubstitutes();
    QFont::insertSubstitutions(QString::fromLatin1(DefaultFamily), sans);
    QFont::insertSubstitutions(QStringLiteral("方正兰亭黑简体"), sans);
    // A Times-like face.
    QFont::insertSubstitutions(QStringLiteral("Norasi"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("WenQuanYi Micro Hei")});
    QFont font = QApplication::font();
    // Has to run before setFamily, while font still holds the family the application started with;
    // requests for that family then reach the same substitutes.
    QFont::insertSubstitutions(font.family(), sans);
    font.setFamily(QString::fromLatin1(DefaultFamily));
    font.setPointSize(DefaultPointSize);
    QApplication::setFont(font);
}
