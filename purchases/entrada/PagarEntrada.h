#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The money side of a saved entry: the supplier's payables (by the header's term or the typed
// instalments), the order-difference titles, the cash movement of a cash purchase and the FOB freight
// bill's titles for the carrier's supplier. The titles are written by the registers' payment-condition
// model and removed through the registers' payables face; the cash by shell's ledger writer. Everything
// joins the caller's transaction and raises with the text to show; the questions come from `respostas`.
namespace compras {

inline const QString kMsgAlterarFinanceiro = QStringLiteral("Deseja alterar o financeiro?");
inline const QString kMsgGerarCaixaEntrada =
    QStringLiteral("Deseja gerar movimentação de caixa para esta entrada?");
inline const QString kMsgFalhaGerarPagar =
    QStringLiteral("Não foi possivel gerar o movimento de contas a pagar.\r");
inline const QString kMsgFalhaGerarPagarFrete =
    QStringLiteral("Não foi possível gerar o movimento de contas a pagar.\r");
inline const QString kMsgDocumentosPagarExistentes =
    QStringLiteral("\rJá existe(m) documento(s) a pagar no banco de dados com o(s) código(s):\r");
inline const QString kMsgCaixaSemConta =
    QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada. Favor informar.");
inline const QString kMsgFalhaGravacaoCaixa =
    QStringLiteral("Ocorreu um erro durante a gravação do caixa:\r");
inline const QString kMsgPagarFreteExistente = QStringLiteral(
    "Já existe um contas a pagar com este número de documento \rpara o fornecedor relacionado a "
    "esta transportadora.");
// %1: the project's number.
inline const QString kMsgProjetoPagarConcluido =
    QStringLiteral("Esta nota pertence ao projeto de número %1, e o mesmo se encontra concluído.\rNão será "
                   "possível a exclusão desta nota fiscal.");

// The payables branch: the header's CodEmpresa, the session's when blank.
QString FEmpresaPagar(const EntradaProdutos &e);
// The document type of the supplier's titles: the visible TipoDocto's first two characters, else "NF".
QString FTipoDoctoPagar(const EntradaProdutos &e);
// "01" + supplier + invoice number, cut to 12 characters: the cash movement's origin document.
QString FDocOrigemCaixa(const QString &codFornec, const QString &numeroNf);
// Whether the operation generates payables (CDOPERC.GERAPAGAR "S"), from the entry's operation list.
bool FGeraPagarOperacao(const EntradaProdutos &e, const QString &codOper);

// The supplier's documents of the typed instalments (value, due date and document filled) that are
// already payables; the refusal text lists them, a line break before the 7th, 12th, 17th, ...
QString FMensagemDocumentosExistentes(const QStringList &documentos);
// The value less the items whose CFOP makes no financial titles (quantity × (price − discount)).
Decimal FValorSemGeraReceber(db::Conexao &conexao, const ChaveEntrada &chave, const Decimal &valor);

// The freight instalments: the due date and freight value when VencFreteConh is filled, else the up to
// four typed ones with a value and a date.
std::vector<ParcelaEntrada> PMontaParcelasFrete(const EntradaProdutos &e);

// The titles of the operation number and their movements removed (refused when one is liquidated or
// the titles' project is concluded); `manterFrete` keeps the freight bill's titles of this entry.
void PExcluiPagar(db::Conexao &conexao, const shell::Sessao &sessao, const QString &numOrd,
                  bool manterFrete = false, const EntradaProdutos *e = nullptr);
// The supplier's payables of the invoice (the duplicate-document check, the order difference).
void PDadosPagar(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave);
// The FOB freight bill's titles, when every condition of the freight holds.
void PGeraPagarFob(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave);
// The cash movement of a cash term (IntCxa "2", or "3" answered yes).
void PGeraMovCaixa(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                   const shell::Respostas &respostas);
// The entry's debit cash rows removed; refused when one lies outside the open cash period.
void PExcluiMovCaixa(db::Conexao &conexao, const EntradaProdutos *e, const ChaveEntrada &chave);

// Whether another entry (another number or supplier, any branch) carries the carrier's freight bill.
bool FConhecimentoEmOutraEntrada(db::Conexao &conexao, const QString &codTranspt, const QString &numeroConhec,
                                 const QString &numeroNf, const QString &codFornec);

// AtualizaVencParc: the stored header's instalments (VLRPARCnn above 0, from the first on) into the entry,
// only while none is kept in memory: what the clerk typed and has not saved yet is never replaced.
void AtualizaVencParc(db::Conexao &conexao, EntradaProdutos &e);

// The payables step of a saved header or a finalisation.
void PGeraContasPagarEntrada(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &chave,
                             const shell::Respostas &respostas);

// The port the save calls, installed by the program.
class PagarEntrada : public IPagarEntrada
{
public:
    void PGeraContasPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaProdutos &e,
                                 const ChaveEntrada &chave, const shell::Respostas &respostas) override;
    bool FPagarLiquidado(db::Conexao &conexao, const ChaveEntrada &chave) override;
    void PExcluiPagarEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                             const ChaveEntrada &chave) override;
};

} // namespace compras
