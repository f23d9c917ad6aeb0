#pragma once
// "Notas a Receber": the transfer invoices the sister branches issued to this one, their items, the supplier
// that stands for the sending branch, the sender's own XML wrapped for the readers, and the receipt's own
// writes (the claim, the serials, the branch's product rows, the entry's link), inside the import's unit.

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace compras {

// An outgoing invoice: issuing branch, number, series.
struct NotaSaidaTransf
{
    QString codEmpresa, numNf, serie;
    // NFENTRC.NFSAIDATRANSF: branch (2), number (8), series (2) joined.
    QString chave() const;
};

struct NotaReceber
{
    NotaSaidaTransf nota;
    QDate emissao;
    Decimal total;
    QString operacao; // "code-description"
};

struct FiltroNotasReceber
{
    QString codEmpresa{}, codOper{}; // empty: any
    QDate inicio{}, fim{};
};

// The waiting transfer invoices to the session's branch, newest first (within a day the highest number
// first): not cancelled, order type "51", a transfer operation, their XML stored, of another branch, the
// recipient's CNPJ the branch's, not yet received. A branch without a CNPJ is refused (the recipient could
// not be told), as is a filter that finds nothing.
shell::Recusa FPesquisaNotasReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const FiltroNotasReceber &filtro, std::vector<NotaReceber> &notas);

struct ItemNotaReceber
{
    QString codProd, descricao, unidade, cfop;
    Decimal quantidade, precoUnit, total;
};
std::vector<ItemNotaReceber> FItensNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota);

// The other branches (code, name) and the transfer operations without receivables, accounting or payables
// (code, description) the filters take.
std::vector<std::pair<QString, QString>> FFiliaisOrigem(db::Conexao &conexao, const QString &codEmpresa);
std::vector<std::pair<QString, QString>> FOperacoesTransferencia(db::Conexao &conexao);

struct FornecedorTransf
{
    QString codigo, nome, estado;
};
// The supplier linked to the invoice's client (CLIENTE.CODFORNEC); none when the client has none or it is
// not registered.
std::optional<FornecedorTransf> FFornecedorNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota);

// The stored unsigned XML as a processed NF-e the readers take (nfeProc, layout 2.00, empty namespace
// declarations removed); empty when nothing is stored.
QByteArray FXmlNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota);
QByteArray FEmbrulhaXmlTransferencia(const QByteArray &xmlNaoAssinado);

// Inside the import's unit, before the entry is written: the invoice claimed (refused, ErroNegocio, when
// another entry received it first); with `atualizaEstoque` the shipped serials copied as the entry's
// (type "01", the entry's number and supplier); each item's product given a row in the branch.
void PRecebeNotaTransferencia(db::Conexao &conexao, const shell::Sessao &sessao, const NotaSaidaTransf &nota,
                              const QString &codFornec, const QString &numeroNf, bool atualizaEstoque);
// After the entry is written, in the same unit: the entry names the invoice it came from.
void PVinculaEntradaTransferencia(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const NotaSaidaTransf &nota, const QString &codFornec,
                                  const QString &numeroNf);

// The texts the receipt refuses with.
QString FMensagemTransferenciaJaRecebida();

} // namespace compras
