#pragma once

#include "pdv/CodigoProduto.h"
#include "pdv/EntradaItem.h"
#include "pdv/SqlPdv.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// A reservation (RESERVASC with its items RESERVASI) taken into the counter order: the order screen's
// queries of the two tables, the picker's checks and list, the line keyed from a reserved item and the
// client's open reservations. A reservation made from a quote enters a sale only through its quote.
namespace pdv {

inline const QString kMsgReservaJaImportada = QStringLiteral("Esta reserva já foi importada!");

// A statement built line by line with its parameters, as the screen's datasets took it.
struct ConsultaMontada
{
    QStringList linhas;
    ParametrosSql parametros;
    QString texto() const { return linhas.join(u' '); }
    db::Resultado roda(db::Conexao &conexao) const { return rodaSql(conexao, texto(), parametros); }
};

// FMontaSqlReservaC: the headers of the branch, reservation, order and quote given (an empty
// argument leaves its condition out), each condition bound.
ConsultaMontada FMontaSqlReservaC(const QString &codEmpresa, const QString &codReserva,
                                  const QString &codPedido, const QString &codOrc);
// FMontaSqlReservaI: the items of the reservation, product and grade given.
ConsultaMontada FMontaSqlReservaI(const QString &codReserva, const QString &codProd = {},
                                  const QString &codGrade = {});

// FQuantidadeReservada: what the quote's reservation in the branch holds of the product and grade
// (0 for a blank quote or none).
Decimal FQuantidadeReservada(db::Conexao &conexao, const QString &filial, const QString &codOrc,
                             const QString &codProd, const QString &codGrade);

// BtImpResClick's setting: PARAFAT.USARESERVA missing, or "N", refuses the import with its warning.
shell::Recusa FRecusaUsoReserva(db::Conexao &conexao);

// The picker's code field holds what the order's hand-off holds: 8 digits.
constexpr int kTamanhoCodigoReserva = 8;
// Only the digits of what was typed, at most 8.
QString FCodigoReservaDigitado(const QString &texto);

// A reservation of the branch, as the picker shows it.
struct ReservaListada
{
    QString codReserva, nomeCliente, codOrc;
    QDate dataReserva;
};

// The picker's check of a code: the branch's reservation of a registered client ("Reserva não
// localizada!"), none of its items taken yet (kMsgReservaJaImportada). An empty code passes.
struct VerificacaoReserva : shell::Recusa
{
    std::optional<ReservaListada> reserva; // what the picker shows once found
};
VerificacaoReserva FVerificaCodigoReserva(db::Conexao &conexao, const QString &filial, const QString &codigo);

// "&OK": a blank code, then a reservation made from a quote, then the code's check.
VerificacaoReserva FVerificaOkReserva(db::Conexao &conexao, const QString &filial, const QString &codigo);

// The picker's list: the reservations of the branch "&OK" accepts (a registered client, no quote,
// an item to import and none taken), by the client's name.
std::vector<ReservaListada> FReservasParaImportar(db::Conexao &conexao, const QString &filial);

// PMostraReservasCliente: the client's reservations with an item not yet taken, by code.
QStringList FReservasAbertasCliente(db::Conexao &conexao, const QString &codCliente);
// The information box's text: the client, then the codes eight to a line.
QString FTextoReservasCliente(const QString &codCliente, const QString &nomeCliente,
                              const QStringList &codigos);

// A reserved item (RESERVASI).
struct LinhaReservaI
{
    QString codProd, codGrade;
    Decimal quantidade, preco;
};

struct CargaItemReserva
{
    bool permiteLoteNoPdv = false;
    // The grade's description; empty when the product has no such grade.
    std::function<QString(const QString &codProd, const QString &codGrade)> descricaoGrade;
    // The quantity and price rules of the product; podeAlterarPreco (PARAFAT.ALTERAPRECOPDV not "N" and
    // the user or the seller may change prices) feeds the price step its Enter.
    std::function<RegrasLinha(const ProdutoPdv &produto)> regras;
};

struct ResultadoItemReserva
{
    bool aceito = false;
    bool semEstoque = false; // the code step refused the product for its stock (SemEstoqueItem)
    shell::Recusa recusa;
    std::vector<shell::Aviso> avisos;
};

// FCarregaItemReserva: the reserved item into the last line (a new one after a completed line) through
// the grid's own steps: the code at the reservation's price (with the term's surcharge), the grade, the
// quantity and, where the price may be changed, the price. A stock refusal of the code ends it at once.
ResultadoItemReserva FCarregaItemReserva(std::vector<ItemPedido> &itens, const LinhaReservaI &reservado,
                                         IConsultaProdutos &consulta, ContextoCodigo contexto,
                                         const CargaItemReserva &carga);

} // namespace pdv
