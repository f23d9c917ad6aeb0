#pragma once

#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace db {
class Conexao;
}

// What the entry's small dialogs read and decide: the order's three observation lines
// ("Observação"), the projects of the branch ("Pesquisa de Projetos") and the orders of a seller
// and period ("Imprimir Pedidos por Vendedor/Data"). None of them writes a row.
namespace faturamento {

inline const QString kCaptionObsEmNf = QStringLiteral("Observação");
inline const QString kCaptionPesqProjeto = QStringLiteral("Pesquisa de Projetos");
inline const QString kCaptionConPedVend = QStringLiteral("Imprimir Pedidos por Vendedor/Data");
inline const QString kMsgNenhumProjeto = QStringLiteral("Nenhum projeto encontrado.");
inline const QString kMsgProjetoNaoSelecionado = QStringLiteral("Nenhum projeto selecionado.");
inline const QString kMsgVendedorNaoCadastradoPedidos = QStringLiteral("Vendedor não Cadastrado !");
inline const QString kMsgSemPedidosRelatorio = QStringLiteral("Não há dados para este relatório!");
// "O sistema não conseguiu gerar a impressão do pedido: <order> por causa do seguinte erro: <text>"
QString FMensagemFalhaImpressaoPedido(const QString &codPedido, const QString &erro);

// The observation window: the memo shows the lines that are not empty; OK keeps its first three
// lines (a missing one empty), the first also the header's Observacao.
QStringList FLinhasObservacaoMemo(const std::array<QString, 3> &linhas);
std::array<QString, 3> FLinhasDoMemo(const QString &texto);

// The project search's filter; blank dates read 01/01/1950 and 01/01/2999.
struct FiltroProjetos
{
    QString nome, codCliente, codVendedor;
    QDate inicio, fim;
};
struct ProjetoPesquisado
{
    qint64 codProj = 0;
    QString nome, nomeCliente, nomeVendedor;
    QDate inicio, fim;
};
// By project number; a project whose client is not registered is left out.
std::vector<ProjetoPesquisado> FPesquisaProjetos(db::Conexao &conexao, const QString &codEmpresa,
                                                 const FiltroProjetos &filtro);

// The sellers the order printout offers: active, of type "V", by name; the project search's also
// the representatives ("R").
struct VendedorLista
{
    QString codigo, nome;
};
std::vector<VendedorLista> FVendedoresPedidos(db::Conexao &conexao, bool comRepresentantes = false);
// A typed seller zero-padded to four and looked up among those; refused ("Vendedor não Cadastrado !",
// the field cleared) when not one of them. Blank passes.
shell::Recusa FConfereVendedorPedidos(db::Conexao &conexao, QString &codVendedor);

// The orders (type "51") of the branch in the period and, when given, of the seller, by seller and
// date: what "Ped.p/ &Vend." prints.
struct PedidoDoPeriodo
{
    QString codPedido, codVendedor, codCliente;
    QDate dataPedido;
};
std::vector<PedidoDoPeriodo> FPedidosDoPeriodo(db::Conexao &conexao, const QString &codEmpresa,
                                               const QDate &inicio, const QDate &fim,
                                               const QString &codVendedor);

// SeriaisSelAfterPost: the serial buttons' captions by the number of serials of the item; those of a
// return or of an entry by the branch's own document count on "Sé&rie", a sale's on "&Reserva Série".
struct LegendasSeriais
{
    QString serie = QStringLiteral("Sé&rie");
    QString reserva = QStringLiteral("&Reserva Série");
};
LegendasSeriais FLegendasSeriais(int quantidade, bool retorno);

// ImpComSubsClick / ImpSemSubsClick: the product's observation into the free description, with or
// without its description before it; `mostra` the text with each carriage return shown as " / ".
struct ObservacaoImportada
{
    QString descLivre, mostra;
};
ObservacaoImportada FImportaObservacaoProduto(const QString &descricao, const QString &observacao,
                                              bool substituiDescricao);

} // namespace faturamento
