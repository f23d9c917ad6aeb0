#pragma once

#include <QString>

// The texts of the entry's item half.
namespace faturamento {

inline const QString kGradePadrao = QStringLiteral("0000 - GRADE PADRÃO");
inline const QString kMsgAliqIpiInvalida =
    QStringLiteral("Aliq. IPI não pode ser maior que 100% nem menor que 0%!");
inline const QString kMsgValorIpiInvalido =
    QStringLiteral("Valor IPI não pode ser maior que o Valor Total nem menor que zero!");
inline const QString kMsgProdutoEmBranco = QStringLiteral("Código do produto não pode ficar em branco!");
inline const QString kMsgAvulsoInvalido = QStringLiteral("Código de produto avulso inválido!");
inline const QString kMsgItemJaCadastrado = QStringLiteral("Item já cadastrado!");
inline const QString kMsgItemNaoCadastrado = QStringLiteral("Item não cadastrado!");
inline const QString kMsgServicoTipoOperacao =
    QStringLiteral("Tipo de operação inválida para um produto de serviço!");
inline const QString kMsgApenasServicos =
    QStringLiteral("Apenas produtos de serviço podem ser informados para este tipo de operação!");
inline const QString kMsgProdutoDesativado = QStringLiteral("Produto desativado!");
inline const QString kMsgSerieSemPedidoDevolvido =
    QStringLiteral("Para produtos com controle de série, é necessário informar o pedido devolvido!");
inline const QString kMsgProdutoBloqueado = QStringLiteral("Produto bloqueado para movimentação.");
inline const QString kMsgSemConsignadoFornecedor =
    QStringLiteral("Este produto não possui nenhuma quantidade consignada disponível com esse fornecedor!");
inline const QString kMsgSemConsignadoDevolucao = QStringLiteral(
    "Este produto não possui nenhuma quantidade disponível em consignação para esse pedido de devolução!");
inline const QString kMsgSemConsignadoCliente =
    QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação com esse cliente!");
inline const QString kMsgAlteracaoItensFaturado =
    QStringLiteral("Não é permitida a alteração dos itens de um pedido faturado!");
inline const QString kMsgExclusaoItensFaturado =
    QStringLiteral("Não é permitida a exclusão dos itens de um pedido faturado!");
inline const QString kMsgPedidoImportacao =
    QStringLiteral("Esse pedido é do tipo importação, portanto não poderá sofrer qualquer alteração.");
inline const QString kMsgSemItensPedido = QStringLiteral("Não existem itens cadastrados para este pedido!");
inline const QString kMsgErroExclusaoItem = QStringLiteral("Ocorreu um erro durante a exclusão do ítem ");
// An item whose goods taken in exchange were sold again: their serials' history would lose its entry.
inline const QString kMsgPermutaVendida = QStringLiteral(
    "O produto recebido como permuta por este item já foi vendido novamente. O item não pode ser "
    "excluído!");
inline const QString kMsgPermutaVendidaPedido = QStringLiteral(
    "O produto recebido como permuta pelo produto %1 já foi vendido novamente. O pedido não pode ser "
    "excluído!");
inline const QString kMsgInformarItens = QStringLiteral("Deseja informar os ítens do pedido atual?");
inline const QString kMsgPedidoSemItensExcluido =
    QStringLiteral("Este pedido será excluído, pois todos seus ítens foram excluídos!");
inline const QString kMsgTransacaoAberta =
    QStringLiteral("Havia uma gravação pendente nesta conexão; ela foi desfeita.");
inline const QString kMsgSenhaLiberacaoCaption = QStringLiteral("Informe a senha de liberação");
inline const QString kMsgUltimoPedido =
    QStringLiteral("Não exitem pedidos cadastrados ou este é o último pedido do período selecionado.");
inline const QString kMsgPrimeiroPedido =
    QStringLiteral("Não exitem pedidos cadastrados ou este é o primeiro registro do período selecionado.");
inline const QString kNotaDescLivre = QStringLiteral("Pressione <TAB> para abandonar a edição.");
inline const QString kCaptionMedidas = QStringLiteral("Medidas (cm)");
inline const QString kStatusInclusao = QStringLiteral("Inclusão");
inline const QString kStatusAlteracao = QStringLiteral("Alteração \\ Tecle F11 para informar medidas.");
inline const QString kStatusExclusao = QStringLiteral("Exclusão");
inline const QString kStatusConsulta = QStringLiteral("Consulta");
inline const QString kStatusMedidas = QStringLiteral(" \\ Tecle F11 para informar medidas.");
inline const QString kStatusPesquisaItens = QStringLiteral(
    "Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o registro a ser trabalhado.");
inline const QString kStatusSelecionaPreco =
    QStringLiteral(" - Pressione <Seta para Baixo> para selecionar preço");

} // namespace faturamento
