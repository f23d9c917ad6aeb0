#pragma once

#include "shell/db/Conexao.h"
#include "shell/estoque/MvGeral.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// The number a counter order (type "55") gets when its header is appended.
namespace pdv {

// Which source numbers the orders of a branch, from its parameters.
struct FontesNumeracao
{
    bool numerarAuto = false;          // PARAFAT.NUMERARPDVAUTO "S"
    bool numeroIgualOrcamento = false; // PARAFAT.NUMPDVIGUALORC "S": the order takes its quote's number
    bool usaGerador = false;           // PARACAD.USARGENPDV "S": G_CODPEDIDO_PDV instead of NPDV
    bool importaPedidoEcf = false;     // PARAMECF.IMPORTAPEDIDO "S": the pre-sale generator of the branch
};

FontesNumeracao FCarregaFontesNumeracao(db::Conexao &conexao, const QString &filial);

// What the order being appended brings to its numbering.
struct PedidoANumerar
{
    bool deOrcamento = false;    // the order comes from an imported quote
    bool trocaOrcamento = false; // the exchange order of a quote
    QString orcVendaTroca;       // that quote's ORCCABE.ORCVENDATROCA
    QString numeroDigitado;      // the order-number field
};

// The number of the order being appended (NumeroPedidoGerado), inside the caller's transaction.
// The NPDV row and the generator skip numbers the branch's type "55" orders already use; a typed
// number and the quote's number are taken as they are. A lock conflict on the NPDV row (its holder
// committed) reads it again and skips again, up to `tentativas` times; then, or at once when the
// lock wait runs out, it throws ErroNegocio. A crossed wait (deadlock) is thrown as it came, for the
// caller's unit to run again.
std::int64_t PedidoCBeforeInsert(db::Conexao &conexao, const QString &filial, const FontesNumeracao &fontes,
                                 const PedidoANumerar &pedido, int tentativas = 200);
// Whether PedidoCBeforeInsert would number the order from the branch's NPDV row.
bool FNumeraPelaLinhaNPDV(const FontesNumeracao &fontes, const PedidoANumerar &pedido);

// A new order written under a provisional key and numbered from the branch's NPDV row in the
// transaction's last step, by one block that renumbers every row that carries the key: the row is
// held from there to the commit only, not across the whole sale. The writers note here the rows
// they leave under the key that are not found by the order's own key; `numera` runs inside the
// writers' transaction (an error there rolls the whole sale back) and `numero` is the order's
// number once it ran.
class NumeracaoNoFim
{
public:
    // The provisional key of a unique number (a cash-ledger order number reserved for it): "P" and 7
    // letters or digits, never a stored order's number, which has digits only.
    void inicia(const QString &filial, const QString &numOrd);
    bool ativa() const { return !m_provisorio.isEmpty(); }
    const QString &provisorio() const { return m_provisorio; }
    // A ledger row of the order already written (its DOCUMENTO is the key).
    void movimento(const QString &empresa, const QString &codProd, const QString &codGrade,
                   const QDate &data);
    // An audit row whose key holds the key.
    void auditoria(const QString &nomeTab, const QString &chave) { m_auditorias.push_back({nomeTab, chave}); }
    // A bank movement of the order, by its primary key: its history and origin hold the key.
    void movimentoBancario(const QString &empresa, const QString &banco, const QString &agencia,
                           const QString &conta, const QDate &data, const QString &numOrd)
    {
        m_bancarios.push_back({empresa, banco, agencia, conta, data, numOrd});
    }
    // With the grades its ledger rows will move: they are locked in the same round trip, after the
    // number (a sale takes the row before its grades).
    void numera(db::Conexao &conexao, const std::vector<shell::GradeATravar> &grades = {},
                int tentativas = 200);
    const QString &numero() const { return m_numero; }

private:
    struct Movimento
    {
        QString empresa, codProd, codGrade;
        QDate data;
    };
    QString m_filial, m_numOrd, m_provisorio, m_numero;
    std::vector<Movimento> m_movimentos;
    std::vector<std::pair<QString, QString>> m_auditorias;
    struct Bancario
    {
        QString empresa, banco, agencia, conta;
        QDate data;
        QString numOrd;
    };
    std::vector<Bancario> m_bancarios;
};

// The branch's NPDV row, created when missing with its highest type "55" order (0 without one),
// in a transaction of its own: called with one open it throws db::ErroUso.
void PGaranteNPDV(db::Conexao &conexao, const QString &filial);

} // namespace pdv
