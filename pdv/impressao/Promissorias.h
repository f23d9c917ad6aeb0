#pragma once

#include "pdv/impressao/ImpressaoPedido.h"
#include "pdv/impressao/PortaDocumentoCredito.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace db {
class Conexao;
}
namespace impressao {
class TPrintFast;
}

// Promissory notes of a counter order by the TABPROMI layout: one note per instalment, or one for
// the whole order.
namespace pdv {

// One receivable, stored or simulated from the order's payment term.
struct TituloPromissoria
{
    QString codDocto;
    QDate vencimento;
    Decimal valor, desconto;
};

struct NotaPromissoria
{
    QString documento, vencimento; // the due date as "dd/mm/yyyy"
    QString valor;                 // "###,###,##0.00"
};

inline constexpr int kMaxNotasPromissoria = 100;

struct NotasPromissoria
{
    std::vector<NotaPromissoria> notas; // at most kMaxNotasPromissoria
    QString aviso;                      // set when instalments were left out
};

// The notes of the instalments in their order: one each (value less its discount), or with
// `valorTotal` (PARAFAT.PromissoriaVlrTotal "S") one holding the last instalment's document and
// due date and the sum of them all.
NotasPromissoria FMontaNotasPromissoria(const std::vector<TituloPromissoria> &titulos, bool valorTotal);

// What the notes print: the layout rows, the module's data sources (upper-case names; the
// columns that count as numbers per source) and the notes.
struct DadosPromissoria
{
    std::vector<LinhaLayout> layout;
    std::map<QString, FonteImpressao> fontes;
    std::map<QString, std::set<QString>> numericas;
    std::vector<NotaPromissoria> notas;
    QString dataMovimento; // "dd/mm/yyyy"
};

// The names a data row may give as Tabela or TabelaChave.
const QStringList &fontesPromissoria();

// Writes the notes into Impressora (started; the caller ends the job); the number of notes.
// Throws shell::ErroNegocio "Erro na tabulação de ..." for a row naming an unknown source.
int PImprimeNotasPromissoria(impressao::TPrintFast &impressora, const DadosPromissoria &dados);

// The preparation: the layout, the order and its sources, the notes.
struct PreparacaoPromissoria
{
    enum Estado
    {
        SemLayout,
        PedidoNaoEncontrado,
        SemNotas,
        Pronta
    };
    Estado estado = SemLayout;
    QString mensagem; // the order not found; the notes left out
    DadosPromissoria dados;
};
PreparacaoPromissoria FPreparaPromissorias(db::Conexao &conexao, const shell::Sessao &sessao,
                                           const QString &codEmpresa, const QString &codCliente,
                                           const QString &codPedido, const QString &tipoPedido);

inline const QString kRelatorioPromissorias = QStringLiteral("RLPROMIS");

class TDmPromissoria
{
public:
    TDmPromissoria(db::Conexao &conexao, shell::Sessao sessao, PortaDocumentoCredito porta);

    // Prints the notes of the order after asking where; nothing without a layout or instalments.
    // The number of notes printed.
    int PImprimePromissorias(const QString &codEmpresa, const QString &codCliente, const QString &codPedido,
                             const QString &tipoPedido);

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    PortaDocumentoCredito m_porta;
};

} // namespace pdv
