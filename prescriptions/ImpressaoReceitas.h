#pragma once

#include "prescriptions/Receitas.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPagedPaintDevice;

// The printouts of optical prescriptions: the prescription sheets (text and graphic) and the whole
// orders (order data, payments, items and prescriptions). Everything here is drawn from plain values,
// so the pages are built and tested without widgets.
namespace receitas {

inline constexpr const char *OpcaoMenuReceitas = "dmReceit";
inline constexpr const char *OpcaoMenuReceitaTotal = "ReceitaTotal";
inline constexpr int kLarguraImpressao = 120;

// One lens group as printed; a measure holding 99999 was not given and prints empty.
struct GrupoImpresso
{
    QString produto; // the group's display text; empty without product
    int lenteEquilibrio = 0;
    Decimal esferico{99999}, cilindrico{99999}, eixo{99999}, dp{99999}, ap{99999}, prisma{99999};
    Decimal adicao{99999}; // distance groups only
    bool temProduto() const { return !produto.trimmed().isEmpty(); }
};

// One prescription as the printouts show it (names already looked up).
struct ReceitaImpressa
{
    QString Codigo, CodPedido, TipoPedido, CodEmpresa, NomeEmpresa, CodVendedor, NomeVendedor;
    qint64 NumReceita = 0;
    QDate DataReceita, DataProgLaboratorio;
    QString CodStatusReceita, StatusReceita;
    bool Cancelada = false;
    QString CodCliente, NomePaciente, CodMedico, NomeMedico;
    QString Tratamento, Cor, Observacao;
    std::array<GrupoImpresso, 4> grupos; // LOD, LOE, POD, POE
};

// A measure in six columns: "###,##00.00" (axis "###000"), blanks in front; blank value: six blanks.
QString FMedidaTexto(const Decimal &valor, bool eixo = false);

// Writes "Receitas: ", an empty line and one block per prescription into a started job (page width
// 120). Used alone and inside the whole-order printout.
void PEscreveReceitasTexto(impressao::TPrintFast &pf, const std::vector<ReceitaImpressa> &receitas);

// The warning "Nenhuma receita para imprimir." when there is nothing to print; accepted otherwise.
shell::Recusa recusaSemReceitas(const std::vector<ReceitaImpressa> &receitas);

// One payment row of an order.
struct ParcelaPedido
{
    QString FormaPagamento;
    int NumeroParcela = 0;
    Decimal ValorParcela;
    QDate Data, Vencimento;
    QString CodDocto, TipoDocto, CodEmpresa, CodPedido, Sacado;
};

// The payments of an order from its closing record, receivables, agreement receivables, cheques, bank
// payments and receipts, numbered across all kinds and put in instalment order. Missing rows (or
// columns an installation lacks) add nothing.
std::vector<ParcelaPedido> PCarregaPagamentos(db::Conexao &conexao, const QString &codPedido,
                                              const QString &tipoPedido, const QString &codEmpresa);

// The order header as both order printouts show it.
struct PedidoImpresso
{
    QString CodPedido, TipoPedido, CodEmpresa, NomeEmpresa, EnderecoFilial, TelefoneFilial;
    QString CodVendedor, NomeVendedor, CodStatusPedido, DescStatusPedido;
    QString CodCliente, NomeCliente, CgcCpfCliente, EnderecoCliente, CepCliente, BairroCliente, CidadeCliente,
        EstadoCliente, CelularCliente;
    QDate DtNascimentoCliente, DataPedido, DataPrevistaEntrega, DataEntregaReceita, DataEntrega;
    Decimal TotalPedido;
    std::optional<Decimal> ValorPago; // none without closing record
    QString Observacao1;
};

struct ItemImpresso
{
    Decimal Quantidade, PrecoProduto, PrecoUnit;
    QString CodFamilia, DescrFamilia, CodProd;
};

// One order with what its printouts list under it.
struct PedidoCompleto
{
    PedidoImpresso pedido;
    std::vector<ItemImpresso> itens;
    std::vector<ParcelaPedido> parcelas;
    std::vector<ReceitaImpressa> receitas;
};

// The order's header (nullopt when the order or its client or branch is missing) and its items.
std::optional<PedidoImpresso> FCarregaPedido(db::Conexao &conexao, const QString &codPedido,
                                             const QString &tipoPedido, const QString &codEmpresa);
std::vector<ItemImpresso> FCarregaItensPedido(db::Conexao &conexao, const QString &codPedido,
                                              const QString &tipoPedido, const QString &codEmpresa);

// A lens group's text in the order printouts, from the display text "code - description -- grade | grade
// description": "code - description - grade - grade description" ("0000 - GRADE PADRAO" for the standard
// grade); empty stays empty.
QString FTextoProdutoPedido(const QString &exibido);

// The orders of a whole-order printout: with prescriptions, each order they name once, in their
// order (consecutive prescriptions of one order count once); without, the given order. Each order
// gets its own items, payments and prescriptions (lens texts as FTextoProdutoPedido gives them).
std::vector<PedidoCompleto> FCarregaPedidos(db::Conexao &conexao,
                                            const std::vector<ReceitaImpressa> &receitas,
                                            const QString &codPedido, const QString &tipoPedido,
                                            const QString &codEmpresa);

// Writes the whole-order printout into a started job: "Venda", then each order with its payments,
// items, remark, prescriptions (when printing prescriptions) and footer.
void PEscrevePedidosTexto(impressao::TPrintFast &pf, const std::vector<PedidoCompleto> &pedidos,
                          bool comReceitas);

// The graphic reports drawn page by page on a printer or a PDF writer.
void PDesenhaReceitas(QPagedPaintDevice &dispositivo, const std::vector<ReceitaImpressa> &receitas);
// `rodape` is the picture of the order footer (file bytes; empty draws none).
void PDesenhaPedidos(QPagedPaintDevice &dispositivo, const std::vector<PedidoCompleto> &pedidos,
                     const QByteArray &rodape = {});

// A prescription as printed: the patient's name (CLIENTE) and the doctor's (MEDICO) looked up, empty
// when their row is missing; a measure 99999 prints empty.
ReceitaImpressa FReceitaImpressa(db::Conexao &conexao, const TReceita &receita);
std::vector<ReceitaImpressa> FReceitasImpressas(db::Conexao &conexao,
                                                const std::vector<ReceitaPtr> &receitas);

// One row of the entry screen's list of prescriptions (kept in date order).
struct MarcaReceita
{
    bool marcada = false;
    QString CodEmpresa, CodReceita, NroVenda;
};

// The prescriptions of a partial print: the marked ones of the working list in the rows' order (none
// marked, or no rows: the whole list); with two copies each one twice in a row.
std::vector<ReceitaPtr> FReceitasMarcadas(const TColReceitas &lista, const std::vector<MarcaReceita> &marcas,
                                          bool duasCopias);
// The prescriptions of the marked rows' orders (type "55" of the branch) that the working list holds, order
// by order; no marked row or no order number: the whole list.
std::vector<ReceitaPtr> FReceitasPedidosMarcados(db::Conexao &conexao, const TColReceitas &lista,
                                                 const std::vector<MarcaReceita> &marcas,
                                                 const QString &codPedido, const QString &codEmpresa);

// The order footer's picture: the file named by Corvane.ini [Receitas] ImagemRodapePedido (relative to the
// program's folder of the session); empty (no picture) when not configured or unreadable.
QByteArray FImagemRodapePedido(const shell::Sessao &sessao);

} // namespace receitas
