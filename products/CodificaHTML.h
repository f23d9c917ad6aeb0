#pragma once

#include <QString>

// The shop's HTML texts as the clerk types them: the preview's encoding and the pieces the tag
// tool bar inserts around the selection.
namespace produtos {

// Characters outside tags from 128 up become "&#N;" with their code point, so the accented
// letters show whatever the page's code page; tags (their attribute values included), "&", ">"
// and quotes are copied as typed.
QString CodificaHTML(const QString &texto);

// A value placed inside a double-quoted attribute: "&", "<", ">", '"' and "'" as entities, so a
// typed URL cannot close the attribute or the tag.
QString FValorAtributoHtml(const QString &valor);

// "<b>sel</b>" and the like for the tags b, i, u and p.
QString FEnvolveTagHtml(const QString &tag, const QString &selecao);
// The colour span; cor as six hexadecimal digits red, green, blue.
QString FEnvolveCorHtml(const QString &cor, const QString &selecao);
QString FEnvolveImagemHtml(const QString &url, const QString &selecao);
QString FEnvolveLinkHtml(const QString &url, const QString &selecao);

} // namespace produtos
