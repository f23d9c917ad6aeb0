#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace impressao {
class TPrintFast;
}

// The payment authorisation of an entry's titles or of its FOB freight bill's: a 78-column text, one block
// per title, the first print "O r i g i n a l" and the next ones numbered by the entry's counters
// (NFENTRC.VEZESEMITIDAAUTORIZ, VIAFRETE).
namespace compras {

inline const QString kMsgPerguntaAutorizacao =
    QStringLiteral("Deseja imprimir uma autorização de pagamento para essa NF?");
inline const QString kMsgPerguntaAutorizacaoFrete =
    QStringLiteral("Deseja imprimir uma autorização de pagamento de frete para essa NF?");
inline const QString kMsgSemDadosAutorizacao =
    QStringLiteral("Não foi encontrado o dados para emissão deste documento.");
inline const QString kMsgFalhaControleVias =
    QStringLiteral("Ocorreu um erro ao atualizar o controle de vias:\r");

struct TituloAutorizacao
{
    Decimal valor;
    QDate vencimento;
    QString centroCusto, contaCaixa; // the descriptions
};

struct DadosAutorizacao
{
    bool frete = false;
    QString codOper, descOper, documento; // the invoice or the freight bill number
    QString codParceiro, nomeParceiro;    // the supplier, or the carrier
    QString dtEntrada, dtEmissao;         // "dd/mm/yyyy"
    QString totalNf;                      // as shown
    QString codPrazo, descPrazo;
    int vias = 0; // the counter before this print
    std::vector<TituloAutorizacao> titulos;
};

// What the printout of the entry on screen shows: its titles (the supplier's of its document types, or the
// carrier supplier's freight titles); none when the entry has no such title.
std::optional<DadosAutorizacao> FDadosAutorizacao(db::Conexao &conexao, const EntradaProdutos &e, bool frete);
// The blocks written on a 78-column engine without its page header.
void PEscreveAutorizacao(impressao::TPrintFast &pf, const DadosAutorizacao &d);
// The entry's counter of the kind printed, one up (its own small unit; joins none).
void PIncrementaViasAutorizacao(db::Conexao &conexao, const ChaveEntrada &chave, bool frete);

} // namespace compras
