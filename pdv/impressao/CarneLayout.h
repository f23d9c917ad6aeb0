#pragma once

#include "pdv/impressao/ImpressaoPedido.h"
#include "pdv/impressao/PortaDocumentoCredito.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}
namespace impressao {
class TPrintFast;
}

// The text instalment booklet by the TABCARNE layout: the rows grouped into lines, the lines
// printed once per receivable of the order.
namespace pdv {

// Which booklet follows the order printout: none without PARAFAT.CarnePadrao "S" or without
// receivables of the order; the layout booklet when TABCARNE has selected rows; else the graphic
// one under PARAPDV.CarneRave "S"; else the screen's built-in text booklet.
enum class CarneDoPedido
{
    Nenhum,
    Layout,
    Grafico,
    Texto
};
CarneDoPedido FCarneDoPedido(bool carnePadrao, bool temReceber, bool temLayoutSelecionado, bool carneRave);
// Whether TABCARNE has a selected row.
bool FTemLayoutCarne(db::Conexao &conexao);

// One selected layout row (its data value read once per booklet) and whether it ends its line.
struct CampoCarne
{
    LinhaLayout linha;
    QString valor;
    bool ultimoDaLinha = false;
};

// One receivable of the order: its whole DOCUREC row as text, for the rows that name DOCUREC.
struct ParcelaCarne
{
    QString codDocto;
    QDate vencimento;
    Decimal valorDocto;
    LinhaFonte docuRec;
};

struct CampoImpressaoCarne
{
    int coluna = 0;
    QString texto;
};
struct LinhaImpressaoCarne
{
    int saltos = 0; // line feeds before the line
    std::vector<CampoImpressaoCarne> campos;
};
using MatrizImpressaoCarne = std::vector<LinhaImpressaoCarne>;

// The selected rows in print order as fields, each line closed before a row with Linha > 0.
std::vector<CampoCarne> FCamposCarne(const std::vector<LinhaLayout> &selecionadas);

// The printed lines of one booklet: every line of the layout for every instalment, the first line
// of each instalment after the first with `distanciaVertical` more feeds. `taxaJuros` is
// PARAREC.TaxaJuros (monthly). Throws shell::ErroNegocio "Erro na tabulação de ..." for a DOCUREC
// row naming a column the receivables lack.
MatrizImpressaoCarne FMontaMatrizCarne(const std::vector<CampoCarne> &campos,
                                       const std::vector<ParcelaCarne> &parcelas, int distanciaVertical,
                                       double taxaJuros);
void PImprimeMatrizCarne(impressao::TPrintFast &impressora, const MatrizImpressaoCarne &matriz);

// The tables a data row may read, and the order's keys its statement binds.
const QStringList &fontesCarne();
struct PedidoCarne
{
    QString codEmpresa, tipoPedido, codPedido, codCliente;
};
// A data row's value from the database: Tabela.Campo, joined with TabelaChave on CampoChave, for
// the order. The names must be of fontesCarne() and real columns of those tables; a statement the
// order cannot reach (no link to PEDIDOC) is an error of the layout, never read unconditioned.
QString FValorDadoCarne(db::Conexao &conexao, const LinhaLayout &linha, const PedidoCarne &pedido);

inline const QString kRelatorioCarne = QStringLiteral("DmImpTabCarne");
inline const QString kTituloImpressaoCarne = QStringLiteral("Impressão de Carnês");
inline const QString kMsgSemTabulacaoCarne = QStringLiteral("Não foi criada a tabulação de Carnês!");

class TDmImpTabCarne
{
public:
    TDmImpTabCarne(db::Conexao &conexao, shell::Sessao sessao, PortaDocumentoCredito porta);

    // Asks where, then prints the booklet NumCopias times in one job; false when nothing was
    // printed (cancelled, no layout).
    bool PImprimeCarne(int numCopias, const QString &tipoPedido, const QString &codCliente,
                       const QString &codPedido);

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    PortaDocumentoCredito m_porta;
};

} // namespace pdv
