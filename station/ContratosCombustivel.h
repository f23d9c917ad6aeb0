#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A client's fuel-supply contract (CLIENTEAUT) with its plates (CLIENTEPLACA), promotional prices
// (CLIENTEPROM) and authorised products (PRODUTOAUT): its checks, its one save and deletion, the
// period list, the printout and the consultation of clients that use CTF or notes.
namespace posto {

// The register the contract screen runs on (CLIENTEAUT by client); the lists are the screen's own.
const shell::DescricaoCadastro &descricaoContratos();

enum class TipoPagamento
{
    DiaFixoMes = 0,
    Prazo = 1,
    DiaFixoSemanal = 2
};

struct PlacaContrato
{
    QString placa, veiculo;
};

struct ProdutoContrato
{
    QString codProd, descricao;
    Decimal preco; // promotional prices only
    Decimal quantMax, valorMax;
};

struct ContratoAbastecimento
{
    QString codCliente, nomeCliente;
    QDate dataAut;
    bool exigeAut = false, placaObrigatoria = false, imprimeNotinha = false, exigeKm = false,
         cartaFrete = false, notinhas = false, ctf = false, somenteCheque = false, usaVale = false;
    Decimal limiteVale;
    TipoPagamento tipoPagto = TipoPagamento::Prazo;
    int diaVenc = 1;
    bool quinzenal = false;
    QString codPrazo;
    int diaSemanal = 0; // 1 Domingo .. 7 Sábado, pattern 2 only
    int carencia = 0;
    std::vector<PlacaContrato> placas;
    std::vector<ProdutoContrato> precos, autorizados;
};

// A plate cell: trimmed and upper-cased, "ABC1234" written "ABC-1234"; blank, a wrong length or a
// plate of another row (`outras`, the other rows' plates) refused in the "Informação" box at the
// plates' grid; the cell shows `placa` either way.
struct PlacaDigitada : shell::Recusa
{
    QString placa;
};
PlacaDigitada FFormataPlaca(const QString &digitado, const QStringList &outras);

// The client code of the screen: padded to 8, registered, with a contract or not as the mode asks
// ("I" none, others one). Empty when accepted; `codigo` gets the padded code.
QString FValidaClienteContrato(db::Conexao &conexao, const QString &digitado, shell::ModoTela modo,
                               QString &codigo, QString &nome);
// The checks of Ok after the client: the payment pattern's term or due day, the voucher. `campo`
// names the field to focus ("DATA", "PRAZO", "VALE", "DIAVENC", "LIMITE").
QString FValidaContrato(db::Conexao &conexao, const ContratoAbastecimento &c, QString &campo);

std::optional<ContratoAbastecimento> FLeContrato(db::Conexao &conexao, const QString &codCliente);
// Saves the contract and rewrites its three lists in one transaction, rolled back on any failure
// (reported as "Erro ao gravar o contrato do cliente:\r" and the reason). An inclusion writes the
// integration row with "I", an alteration with "A", once committed.
void PGravaContrato(db::Conexao &conexao, shell::Sessao sessao, const ContratoAbastecimento &c,
                    bool inclusao);
// Deletes the contract and its lists in one transaction.
void PExcluiContrato(db::Conexao &conexao, const QString &codCliente);

struct ContratoListado
{
    QString codCliente, nome;
    QDate dataAut;
};
// The contracts authorised in the period, by date and client.
std::vector<ContratoListado> FListaContratos(db::Conexao &conexao, const QDate &inicio, const QDate &fim);

// "Relatorio de Autorizacao de Abastecimento" of the period (width 100).
shell::PedidoLista FRelatorioContratos(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio,
                                       const QDate &fim);

// The clients that use CTF or notes, by name; a name part, a client code and freight letters only
// narrow it. Columns NOMECLIENTE, CODCLI, CARTAFRETE, NOTINHAS, CTF.
db::Resultado FConsultaClientesCF(db::Conexao &conexao, const QString &parteNome, const QString &codCliente,
                                  bool somenteCartaFrete);

} // namespace posto
