#pragma once

#include <QString>

// The order/NF entry's own texts.
namespace faturamento {

inline const QString kCaptionDigEmNf = QStringLiteral("Digitação Emissão de Notas");

inline const QString kMsgErroCaminhoDir = QStringLiteral(
    "Ocorreu o seguinte erro durante a localização do parâmetro de conexão ao Banco de Dados:\r%1\r"
    "Favor entrar em contato com a KVZ Infomática.");
inline const QString kMsgBoletoSemCarteira =
    QStringLiteral("O parâmetro para imprimir boleto após a nota fiscal está habilitado.         \rPorém, a "
                   "informação Carteira "
                   "não foi configurada. O boleto não será impresso.\rPara configurar a carteira, utilizar a "
                   "rotina Cadastro - "
                   "Parâmetros - Locais.\rInformações para impressão de boleta no Agrup Docs e NF.");

// Header options
inline const QString kMsgAlteracaoFaturado =
    QStringLiteral("Não é permitida a alteração de um pedido faturado!");
inline const QString kMsgExclusaoFaturado =
    QStringLiteral("Não é permitida a exclusão de um pedido faturado!");
inline const QString kMsgNotaComplemento =
    QStringLiteral("Não há itens para serem impressos, pois é uma Nota de Complemento!");

// Halves
inline const QString kMsgNenhumPedido =
    QStringLiteral("Nenhum pedido selecionado!\rNão é possível incluir ou alterar itens.");
inline const QString kMsgSemCabecalho =
    QStringLiteral("Não há nenhum cabeçalho cadastrado! Proibida a alteração de itens!");
inline const QString kMsgPedidoNaoIncluido =
    QStringLiteral("Não se pode alterar os itens em um pedido que ainda não foi incluído!");
inline const QString kRotuloPrazoAoFinal = QStringLiteral("Prazo (ao final)");

// Operation
inline const QString kMsgOperacaoInvalida = QStringLiteral(
    "Operação não cadastrada ou inválida!\rVerifique o tipo de operação ou as permissões do usuário.");
inline const QString kMsgOperacaoSemCfop = QStringLiteral(
    "É necessário informar o código fiscal de operação (CFOP).\rVá em cadastro -> Tipos de Operação "
    "-> campo CFOP.\rEste campo passou a ter 4 dígitos, e o mais comum é \"5102\",\rrevenda dentro "
    "do estado.");
inline const QString kMsgFreteIcmsEstado = QStringLiteral(
    "O tipo de operação selecionado possui o parâmetro \"Frete incide sobre o ICMS\" configurado e o "
    "parâmetro\r\"Alíquota ICMS frete = Alíquota do estado destino\" também configurado na digitação/emissão "
    "de "
    "NF.\rEsta configuração provocará rejeição da nota pela Sefaz.");
inline const QString kMsgServicoNFSe =
    QStringLiteral("A emissão de nota fiscal de serviço eletrônica é feita para tipo de operação igual a "
                   "\"Serviço\".\rPara o "
                   "tipo de operação informado, será realizada a emissão de nota fiscal comum.");
inline const QString kMsgOperacaoEmBranco = QStringLiteral(
    "Operação não pode ficar em branco!\rVerifique o tipo de operação ou as permissões do usuário.");
inline const QString kMsgOperacaoConectarBD = QStringLiteral(
    "Operação não poderá ser utilizada.\rVerifique o tipo de Operação ou as permissões do usuário.");

// Date
inline const QString kMsgForaPeriodoFiscal = QStringLiteral(
    "Não será possível emitir esta nota fiscal com esta data, pois a mesma está fora do período de "
    "lançamentos.\rPeríodo de lançamentos do livro fiscal atual: %1 a %2");

// Order number
inline const QString kMsgPedidoEmBranco = QStringLiteral("Pedido não pode ficar em branco!");
inline const QString kMsgPedidoNaoCadastrado = QStringLiteral("Pedido não cadastrado para esta empresa!");
inline const QString kMsgUsuarioOperacaoPedido =
    QStringLiteral("O usuário %1 não pode utilizar o tipo de operação %2,\n\rfavor informar outro pedido!");
inline const QString kMsgPedidoJaCadastrado = QStringLiteral("Pedido já cadastrado!");
inline const QString kMsgPedidoJaFaturado = QStringLiteral("Pedido já faturado!");

// Client
inline const QString kMsgClienteBloqueado = QStringLiteral("Cliente bloqueado!");
inline const QString kMsgClienteInativo = QStringLiteral("Cliente inativo!");
inline const QString kMsgClienteNaoCadastrado = QStringLiteral("Cliente não cadastrado.");
inline const QString kMsgRenovacaoVencida = QStringLiteral(
    "Data da renovação do cliente vencida em %1.\rPara que possa fazer orçamentos desse cliente, "
    "redefina uma nova data \rde renovação e altere o campo \"Renovar em\" no \"Cadastro de "
    "Clientes\".");
inline const QString kMsgClienteDiferenteDevolvido = QStringLiteral(
    "O Cliente não pode ser diferente daquele que foi informado no pedido que está sendo devolvido!");
inline const QString kMsgClienteDiferenteEcf = QStringLiteral(
    "O cliente da devolução está diferente do informado na venda ECF.\rNesta condição o sistema não "
    "dará descontos no contas a receber\rnem gerará crédito!");
inline const QString kMsgConsigNaoVendSemFornecedor =
    QStringLiteral("Este cliente não pode ser utilizado para operações de \"Devolução de Consignação Não "
                   "Vendida\", pois não foi associado a nenhum fornecedor!");
inline const QString kMsgConsigSemFornecedor = QStringLiteral(
    "Este cliente não pode ser utilizado para operações de \"Devolução de Consignação\", pois o "
    "mesmo não foi associado a nenhum fornecedor!");
inline const QString kMsgClienteEmBranco = QStringLiteral("Código do cliente não pode ficar em branco!");
inline const QString kNomeClienteAvulso = QStringLiteral("CLIENTE AVULSO");

// Term, seller, carrier, project, sale type
inline const QString kMsgPrazoNaoCadastrado = QStringLiteral("Código do prazo não cadastrado.");
inline const QString kMsgPrazoForaDoCliente =
    QStringLiteral("O prazo informado não consta no cadastro deste cliente.");
inline const QString kMsgAvulsoReceber =
    QStringLiteral("Você não pode gerar pedido que gere contas \ra receber para cliente avulso!");
inline const QString kMsgVendedorEmBranco = QStringLiteral("O código do vendedor não pode ficar em branco!");
inline const QString kMsgTransportadoraNaoCadastrada =
    QStringLiteral("Código da transportadora não cadastrada!");
inline const QString kMsgDescontoNegativo = QStringLiteral("O desconto em valor não pode ser negativo.");
inline const QString kMsgProjetoInexistente = QStringLiteral("Não existe o número de projeto informado!");
inline const QString kMsgProjetoConcluido = QStringLiteral("O projeto informado já foi concluido!");
inline const QString kMsgComissaoNegativa = QStringLiteral("A comissão não pode ser negativa!");
inline const QString kMsgProjetoOutroCliente =
    QStringLiteral("O cliente do projeto informado não é o mesmo do pedido!");
inline const QString kMsgVendaSoAVista =
    QStringLiteral("O tipo de venda do pedido só aceita pagamento à vista!");

// Save
inline const QString kMsgDevolucaoCompraImpostos = QStringLiteral(
    "Atenção: você esta informando uma operação de devolução de compra e o seus impostos (ICMS / IPI / ST) "
    "estão "
    "configurados para serem informados manualmente (Informar impostos manualmente para NF devolução). Esta "
    "configuração não é aconselhável, principalmente com notas eletrônica, uma vez que os totais informados "
    "podem "
    "não conferir com os totais dos itens. O ideal é deixar o sistema calcular automaticamente o IPI, o "
    "ICMS, e a "
    "ST (caso necessário) informada manualmente, mas, item a item. Para isto há uma configuração no cadastro "
    "de "
    "tipo de operação. ");
inline const QString kMsgPrazosDoCliente =
    QStringLiteral("Impossível informar parcelas, porque existem prazos de pagamento \rpré-definidos para "
                   "este cliente. Informe "
                   "um deles!");
inline const QString kMsgPrazoUmPorNota =
    QStringLiteral("O prazo não pode ficar em branco, pois o contas receber será gerado um por nota!");
inline const QString kMsgSomenteImportacao = QStringLiteral("A operação escolhida é apenas para importação!");
inline const QString kMsgPerguntaDevolucao =
    QStringLiteral("Tipo de pedido de devolução ou o código do pedido de devolução não foram "
                   "informados.\rDeseja informá-los?");
// A stored item whose product is gone when the sale type re-prices the order.
inline const QString kMsgProdutoRepreciadoInexistente = QStringLiteral(
    "O produto %1 do pedido não está cadastrado: os preços não foram atualizados pelo tipo de venda.");
inline const QString kMsgErroGravacaoCabecalho =
    QStringLiteral("Ocorreu um erro durante a gravação do cabeçalho:\r");

// Deletion
inline const QString kMsgConfirmaExclusao =
    QStringLiteral("Confirma exclusão deste pedido e de todos os seus itens correspondentes?");
inline const QString kMsgErroExclusao = QStringLiteral("Ocorreu um erro na exclusão.\r");

} // namespace faturamento
