#pragma once

#include "deliveries/PlanoEntrega.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

// The delivery plan the order screen keeps between openings of the definition screen: loaded from the
// document's header and items or built from the sale, merged with a sale that changed, written with the
// order.
namespace entregas {

struct EnderecoEntrega
{
    QString Endereco, Bairro, CodCidade, Estado, Cep;
    bool vazio() const { return Endereco.isEmpty(); }
    bool operator==(const EnderecoEntrega &) const = default;
};

class TDefineEntrega
{
public:
    // Loads or builds the plan of the document. The quote's number and branch are given only when the
    // order was imported from a quote whose plan it takes over; `hoje` is the working date.
    void PCarregaEntrega(db::Conexao &conexao, const TDadosEntrega &dados, const QString &codOrcamento = {},
                         const QString &codEmpresaOrcamento = {}, const QDate &hoje = QDate::currentDate());
    // The items of a header but its exchange items into the memory plan; true when any was read.
    bool FCarregaItens(db::Conexao &conexao, std::int64_t idEntregaC);
    // The client's delivery address (its main one when it has none) when none is shown yet, its code, name
    // and, when no route is shown, its route.
    void PCarregaCliente(db::Conexao &conexao, const QString &codCliente);
    // The kept plan no longer matches the sale (or a quote's delivery date changed).
    bool FPlanoAlterado(const TDadosEntrega &dados) const;
    // Header, items and log inside the caller's transaction; the memory plan and log are emptied only
    // after every write succeeded.
    std::int64_t PGravaPlanoEntrega(db::Conexao &conexao);
    // The route's name, or empty.
    static QString FNomeRota(db::Conexao &conexao, const QString &codRota);

    // The memory plan; the screen replaces it on confirmation and empties it on cancel.
    std::vector<LinhaPlano> PlanoEntrega;
    std::vector<LogPlano> LogEntrega;
    Decimal FreteTotal;

    std::int64_t idCabecalho = 0;
    bool cabecalhoExiste = false;
    bool remonta = false;
    QString documento; // as shown
    QString tipoDocumento;
    QString codEmpresa;
    QString codCliente, nomeCliente;
    QString codRota, nomeRota;
    EnderecoEntrega endereco;
    QString obsCompra;
    QString mascaraQuantidade;
    QString modoPedido;
    QDate dataPadrao;

private:
    QString m_clienteDados;
};

// One exchange item ("D", status "13") for a returned product, when PARAMENTREGA.INCLUIITEMDETROCA is
// "S"; inside the caller's transaction. True when written.
bool PIncluiItemTrocaEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codProd,
                             const Decimal &quantidade, const QString &codEmpresa,
                             const QDateTime &agora = QDateTime::currentDateTime());

} // namespace entregas
