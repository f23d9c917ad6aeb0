#pragma once
// The run-time parameters of a layout as the clerk fills them: each row's kind and size, the checks
// of a field when it is left (with their messages), the value each field gives, and when the fields
// no longer fit on the panel and go on tab sheets. Headless: the form shows the messages.

#include "shell/db/Valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace relatorios::consultas {

enum class TipoCampoParametro
{
    Codigo, // "C": digits filled with zeros on the left
    Data,   // "D"
    Numero, // "N": TAMANHO decimals
    Texto   // anything else
};

struct DefinicaoParametro
{
    QString nome;
    TipoCampoParametro tipo = TipoCampoParametro::Texto;
    int tamanho = 0; // an empty or unreadable TAMANHO reads as 0: no size limit, no decimals
    QString descricao;
    QString tabela, chave, listagem;
    bool temLista() const { return !(tabela + chave + listagem).trimmed().isEmpty(); }
};

DefinicaoParametro FDefinicaoParametro(const QString &parametro, const QString &tipoParam,
                                       const QString &tamanho, const QString &descricao,
                                       const QString &tabela, const QString &chave, const QString &listagem);

// The field's text after the check, and the warning when it was refused (the field is then emptied
// and focused, and no report starts).
struct ConferenciaParametro
{
    bool aceito = true;
    QString texto;
    QString mensagem;
};

// `chaves`: the pick list's keys when the parameter has one.
ConferenciaParametro FConfereCodigo(const QString &digitado, int tamanho,
                                    const std::optional<QStringList> &chaves);
ConferenciaParametro FConfereTexto(const QString &digitado, const QString &descricao,
                                   const std::optional<QStringList> &chaves);
// A blank date becomes today's; a partly typed one is completed (`anoBase`: the century pivot).
ConferenciaParametro FConfereData(const QString &digitado, const QDate &hoje, int anoBase,
                                  const std::optional<QStringList> &chaves);

// The value of a checked field: a number of TAMANHO > 0 a double, of 0 an integer (its fraction cut);
// a date its date-time, null when blank; codes and texts their text.
db::Valor FValorDigitado(const DefinicaoParametro &definicao, const QString &texto);

// Rows of 21 pixels with 4 between them and 8 of margin: whether n parameters need tab sheets on a
// panel of that height.
bool FPrecisaAbas(int alturaPainel, int quantidade);

} // namespace relatorios::consultas
