#pragma once

#include "billing/impressao/CamposLayout.h"
#include "billing/impressao/FontesLayout.h"
#include "billing/impressao/SaidaTexto.h"
#include "registers/LayoutImpressao.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

// The duplicatas (trade bills) of an invoiced order on pre-printed forms, by the layout TABULADP.
namespace faturamento {

inline const QString kMsgDocumentoNaoAchado = QStringLiteral("Não achou o documento ao imprimir !");
inline const QString kMsgClienteNaoAchado = QStringLiteral("Não achou o cliente ao imprimir !");

struct DocumentoOrigem
{
    QString documento;
    Decimal valor;
    QString data;
};

// One duplicata: the receivable and what it prints.
struct DuplicataImpressao
{
    db::Linha docurec = FLinhaDe({});
    db::Linha cliente = FLinhaDe({});
    QString numeroNf, dataNf; // the invoice's (or, without one, the order's) number and date
    Decimal totalNf;
    QString cidadeCobranca;
    Decimal valor;                                     // ValorDocto - ValorDesc
    std::vector<std::pair<QString, Decimal>> parcelas; // due date text and value, up to 23
    std::vector<DocumentoOrigem> documentos;           // up to 20
    QString naturezaOperacao;                          // the origin order's operation
    bool comOrigem = false;
};

struct DadosDuplicatas
{
    std::vector<cadastros::LinhaLayout> layout; // TABULADP in Posicao order
    std::vector<DuplicataImpressao> duplicatas; // in due-date order
    std::vector<QString> avisos;                // receivables or clients not found: not printed
    // Sources of generic fields besides DOCUREC and CLIENTE (the duplicata's own): NFSAIDC, PEDIDOC, ...
    std::map<QString, std::vector<db::Linha>> tabelas;
    QDate dataMovimento;
    Decimal descontoPerc;
    QString dataDesconto;
};

// The words of the amount in three lines of Largura, broken at blanks.
std::array<QString, 3> PExtensoDuplicata(const Decimal &valor, int largura);

// PImprimeDuplicata: one duplicata at page width 130, then the "Salto Duplicatas" blank lines.
void PImprimeDuplicata(SaidaTexto &saida, const DadosDuplicatas &dados, const DuplicataImpressao &duplicata);
// Every duplicata of the order, one after another.
void PImprimeDuplicatas(SaidaTexto &saida, const DadosDuplicatas &dados);

} // namespace faturamento
