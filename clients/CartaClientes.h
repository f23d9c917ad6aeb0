#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The letters to clients: the template's "$" placeholders filled with the client's data and, in
// collection letters, one line per open document with its updated value.
namespace clientes {

struct DadosCartaCliente
{
    QString nome, codCliente, endereco, cidade, estado, bairro, cep, cnpjCpf;
    bool cidadeCadastrada = true;
    QString numDoc, tipoDoc, orgaoEmissor, ufDoc; // the credit application's document
    QDate nascimento;
    std::array<QString, 10> camposLivres; // CAMPOLIVRE1..10
};

struct DocumentoCarta
{
    QString documento, tipo, vencimento; // vencimento as "dd/mm/yyyy"
    Decimal valor;                       // open value
    Decimal encargos;                    // interest plus fine at the working date
};

struct TotaisCarta
{
    Decimal valorOrig, novoValor, vlrJuros;
};

// "$DATAATUAL": "28 de dezembro de 2026 ".
QString FDataPorExtensoCarta(const QDate &data);

// One template line. A line with a client placeholder is filled once; any other line is repeated
// once per document (when it holds a document placeholder), the documents counting in the totals
// that later lines print. Placeholders are matched longest first in one pass, so
// "$CAMPOLIVRECLIENTE10" is never read as "$CAMPOLIVRECLIENTE1" + "0", and a value that holds "$"
// is not filled again.
QString FPreencheLinhaCarta(const QString &modelo, const DadosCartaCliente &cliente, const Decimal &taxaJuros,
                            const std::vector<DocumentoCarta> &documentos, TotaisCarta &totais,
                            const QDate &hoje);

// A whole letter: body and footer lines, trailing blanks cut.
QStringList FPreencheCarta(const QStringList &modelo, const DadosCartaCliente &cliente,
                           const Decimal &taxaJuros, const std::vector<DocumentoCarta> &documentos,
                           TotaisCarta &totais, const QDate &hoje);

// The e-mailed letter: the body inside <pre>, HTML-escaped.
QString FHtmlCarta(const QStringList &corpo);
// "Carta_" + the name with only letters, digits, "-" and "_" (others become "_") + ".html".
QString FNomeArquivoCarta(const QString &nomeCliente);

} // namespace clientes
