#include "products/CodificaHTML.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace produtos;

// Only what lies outside the tags is encoded, and only from 128 up.
TEST(CodificaHTML, SoLetrasAcentuadasForaDasTags)
{
    const struct
    {
        const char *texto;
        const char *html;
    } casos[] = {
        {"", ""},
        {"ç", "&#231;"},
        {"<b>Pão & manteiga</b>", "<b>P&#227;o & manteiga</b>"},
        {"<a title=\"Ação\">ação</a>", "<a title=\"Ação\">a&#231;&#227;o</a>"},
        {"1 > 0 \"sim\"", "1 > 0 \"sim\""},
        {"preço €5", "pre&#231;o &#8364;5"},
        {"<img src=\"x\"", "<img src=\"x\""}, // a tag left open copies the rest
        {"a\nb", "a\nb"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CodificaHTML(QString::fromUtf8(c.texto)), QString::fromUtf8(c.html)) << c.texto;
}

TEST(CodificaHTML, TagsEmVoltaDaSelecao)
{
    EXPECT_EQ(FEnvolveTagHtml(QStringLiteral("b"), QStringLiteral("oferta")),
              QStringLiteral("<b>oferta</b>"));
    EXPECT_EQ(FEnvolveTagHtml(QStringLiteral("p"), QString()), QStringLiteral("<p></p>"));
    EXPECT_EQ(FEnvolveCorHtml(QStringLiteral("FF0000"), QStringLiteral("x")),
              QStringLiteral("<span style=\"color: #FF0000\">x</span>"));
    EXPECT_EQ(FEnvolveImagemHtml(QStringLiteral("http://"), QStringLiteral("foto")),
              QStringLiteral("<img src=\"http://\">foto</img>"));
    EXPECT_EQ(FEnvolveLinkHtml(QStringLiteral("http://loja/a?b=1&c=2"), QStringLiteral("ver")),
              QStringLiteral("<a href=\"http://loja/a?b=1&amp;c=2\">ver</a>"));
}

// A typed URL cannot close its attribute or its tag and add one of its own.
TEST(CodificaHTML, UrlEscapadaNoAtributo)
{
    const QString html =
        FEnvolveLinkHtml(QStringLiteral("x\" onclick=\"alert(1)\"><script>alert('2')</script>"), QString());
    EXPECT_EQ(html, QStringLiteral(
                        "<a href=\"x&quot; onclick=&quot;alert(1)&quot;&gt;&lt;script&gt;alert(&#39;2&#39;)"
                        "&lt;/script&gt;\"></a>"));
    EXPECT_EQ(FEnvolveImagemHtml(QStringLiteral("a'b"), QString()),
              QStringLiteral("<img src=\"a&#39;b\"></img>"));
}
