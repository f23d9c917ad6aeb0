#pragma once

// The purchase entry's own texts.
namespace compras {

inline constexpr const char *kCaptionEntProd = "Entrada de Produtos";

inline constexpr const char *kMsgFormulaCustoVazia =
    "Atenção: a fórmula do preço de custo esta vazia!\rNesta situação o sistema não terá como calcular o "
    "preço de custo,\ro preço médio e o preço de venda (se for o caso).\rPara incluir a fórmula favor "
    "utilizar a opção:\rCadastros -> Parâmetros -> Locais, e qualquer dúvida contactar a Kvz.";
inline constexpr const char *kMsgFormulaVendaVaziaNunca =
    "A sua fórmula de preço de sugestão esta vazia!\rApesar que o seu sistema esta configurado para nunca "
    "atualizar o preço\rde venda com o preço de sugestão, aconselhamos informar corretamente a\rfórmula em "
    "Cadastros -> Parâmetros -> Locais, para que o preço de sugestão seja calculado.";
inline constexpr const char *kMsgFormulaVendaVaziaSempre =
    "A sua fórmula de preço de sugestão esta vazia!\rO seu sistema esta configurado para SEMPRE gravar o "
    "preço de venda,\rde acordo com preço de sugestão.\rNesta situação o sistema não terá como fazer o "
    "cálculo da sugestão, e\rconsequentemente atualizar a sua tabela de preços.\rPara informar a fórmula "
    "favor utilizar a opção :\rCadastros -> Parâmetros -> Locais, ou contacte a Kvz.";
inline constexpr const char *kMsgFormulaVendaVaziaConfirma =
    "A sua fórmula de preço de sugestão esta vazia!\rO seu sistema esta configurado para gravar o preço de "
    "venda de acordo com\rpreço de sugestão (após confirmação).\rNesta situação o sistema não terá como "
    "fazer o cálculo da sugestão.\rComo o sistema nunca grava preço de venda com 0, você terá oportunidade "
    "de\ralterar o preço de venda ao encerrar a Nf de entrada.\rDeixando 0 nada será alterado na sua tabela "
    "de preços.\rPara informar a fórmula favor utilizar a opção : \rCadastros -> Parâmetros -> Locais, ou "
    "contacte a Kvz.";
inline constexpr const char *kMsgEstadoFilialNaoAchado =
    "Atenção: Não achou o estado da filial. Favor ir em \"Cadastros -> Filiais\"\re verificar se o estado da "
    "filial ativa esta informado e existe no cadastro de estados!\rDepois de corrigido o problema favor "
    "reiniciar o programa ou\rentrar com a senha novamente.";
inline constexpr const char *kMsgLivrosValorFinal =
    "A operação de entrada gera livros fiscais e o valor final (da ficha de livros\rfiscais) não pode ser "
    "diferente de zero, pois, ficaria inconsistente!\rA tela não poderá ser fechada, e será apenas "
    "minimizada, em seguinda\racerte os dados.";
inline constexpr const char *kMsgLivrosIncoerentes =
    "Os dados gravados no livro fiscal de entrada desta nota não estão coerentes!\rProvavelmente você não os "
    "confirmou na aba de livros fiscais com o botão\r\"Confirma\". Que pode ser visualizada apos finalizar a "
    "NF. Esta tela não será fechada, apenas minimizada.";
inline constexpr const char *kMsgNotaConsignacao =
    "Esta nota não pode ser alterada, pois ela utiliza consignação.";
// Followed by the period's start, " a " and its end.
inline constexpr const char *kMsgForaPeriodoFiscal =
    "Atenção! Não será possível lançar esta Nota Fiscal com esta data, pois a mesma está fora do período de "
    "lançamentos do Livro Fiscal.\rPeríodo de Lançamentos do Livro Fiscal Atual: ";
// Shown by the display of an entry in Alteração; followed by the period's start, " a " and its end.
inline constexpr const char *kMsgForaPeriodoFiscalAlterar =
    "Atenção! Não será possível alterar esta Nota Fiscal com esta data, pois a mesma está fora do período de "
    "lançamentos do Livro Fiscal.\rPeríodo de Lançamentos atual: ";
inline constexpr const char *kMsgSemEntradasEmpresa =
    "Não existem notas de entradas cadastradas para a empresa \"";
inline constexpr const char *kMsgSemEntradasPeriodo =
    "Não existem notas de entradas para este fornecedor neste período!";
inline constexpr const char *kMsgFornecedorNaoCadastrado = "Fornecedor não cadastrado!";
inline constexpr const char *kMsgDataInicialBranco = "A Data inicial não pode ficar em branco.";
inline constexpr const char *kMsgDataFinalBranco = "A Data final não pode ficar em branco.";
inline constexpr const char *kMsgCfopItensCabecalho =
    "O CFOP dos produtos abaixo não confere com o(s) CFOP(s) informado(s) no cabeçalho da nota:\r";
inline constexpr const char *kMsgNotaDevolvida = "Esta nota não pode ser alterada, foi feita uma devolução "
                                                 "da mesma. \rPara alterá-la cancele o faturamento "
                                                 "da nota de devolução.";
inline constexpr const char *kCaptionPesqEntProd = "Pesquisa de Entradas";
inline constexpr const char *kMsgLoteSemEstoque =
    "Atenção! O produto informado controla lote, porém não será possível entrar com os dados de lote no "
    "sistema,\rpois o tipo de operação utilizado no cabeçalho da nota não está configuradopara atualizar "
    "estoque.           \rUtilize um tipo de operação que atualize estoque para informar/gravar os dados "
    "do(s) lote(s) dos produtos.";

// The header's field checks.
inline constexpr const char *kMsgNumeroNfEmBranco = "Número da nota fiscal não pode ficar em branco.";
inline constexpr const char *kMsgValorNegativo =
    "Valor inválido. Não é permitido valor negativo para o campo ";
inline constexpr const char *kMsgDescPercMaior100 = "Percentual de desconto deve ser menor que 100%.";
inline constexpr const char *kMsgCodigoInvalido = "Código inválido.";
inline constexpr const char *kMsgVencFreteEmBranco = "Vencimento do frete não pode ficar em branco.";
inline constexpr const char *kMsgVencFreteInvalido = "Data de vencimento do frete inválida.";
inline constexpr const char *kMsgDtEmissaoNotaInvalida = "Data de emissão da nota inválida.";
inline constexpr const char *kMsgVencFreteMenorEmissao =
    "Data de vencimento do frete não pode ser menor que a data de emissão da NF.";
inline constexpr const char *kMsgValorNotaZero = "Valor da nota deve ser maior que zero.";
inline constexpr const char *kMsgValorNotaMaiorOrigem =
    "Valor da nota deve igual ou inferior ao valor do documento original.";
inline constexpr const char *kMsgParcelasDiferemTotal =
    "ATENÇÃO: O prazo não foi informado ou a soma das parcelas do \rcontas a pagar não coincide com o total "
    "da NF. Favor verificar.";
inline constexpr const char *kMsgPrimeiraParcelaMenorEmissao =
    "Data de vencimento da primeira parcela menor que a data de emissão!\rVerificar a data de emissao ou a "
    "data da primeira parcela com F12.";
// Followed by the period's start, " a " and its end.
inline constexpr const char *kMsgEntradaForaPeriodoFiscal =
    "Atenção! Não será possível lançar esta nota fiscal com esta data, pois a mesma está fora do período de "
    "lançamentos do livro fiscal.\rPeríodo de Lançamentos atual: ";
inline constexpr const char *kMsgCfopForaEstado =
    "CFOP inválido! \rPara FORA do estado deve começar com 2 OU 3.\r";
inline constexpr const char *kMsgCfopDentroEstado =
    "CFOP inválido! \rPara DENTRO do estado deve começar com 1.\r";
inline constexpr const char *kMsgAliqIcmConhecMaior100 =
    "A alíquota de ICMS do conhecimento não pode ser maior que 100%.";

inline constexpr const char *kMsgOperacaoEmBranco =
    "Operação não pode ficar em branco!\rVerifique o tipo de operação ou as permissões do usuário.";
inline constexpr const char *kMsgOperacaoNaoCadastrada =
    "Operação não cadastrada!\rVerifique o tipo de operação ou as permissões do usuário.";
inline constexpr const char *kMsgOperacaoSemOcObrigatoria =
    "Atenção: O Sistema está configurado p/ que seja obrigatório na \rEntrada de NF ter uma OC, e este tipo "
    "de "
    "operação não baixa NF em OC!\rEscolha outro tipo de operação.";
inline constexpr const char *kMsgFornecedorNaoCadastradoPonto = "Fornecedor não cadastrado.";
inline constexpr const char *kMsgFornecedorDesativado = "Fornecedor está desativado.";
inline constexpr const char *kMsgCnpjCpfInvalidoFornecedor = "CNPJ ou CPF inválido para este Fornecedor.";
inline constexpr const char *kMsgInscricaoInvalidaFornecedor =
    "Inscrição estadual inválida para este fornecedor.";
inline constexpr const char *kMsgFornecedorSemCliente =
    "Este fornecedor não pode ser utilizado em operações \"Devolução de Consignação\", pois o mesmo não foi "
    "associado a nenhum cliente.";
inline constexpr const char *kMsgFornecedorEmBranco = "Fornecedor não pode ficar em branco.";
inline constexpr const char *kMsgPrazoNaoEncontrado = "Prazo não encontrado.";
inline constexpr const char *kMsgModeloNFEmBranco = "Modelo de NF não pode ficar em branco.";
inline constexpr const char *kMsgModeloNFNaoCadastrado = "Modelo de NF não cadastrado.";
// The header's checks of what is stored.
inline constexpr const char *kMsgCabecalhoJaCadastrado = "Cabeçalho já cadastrado.";
inline constexpr const char *kMsgNotaLiquidada =
    "NF não pode ser alterada/excluída, pois seu documento foi total ou parcialmente liquidado.Estorne as "
    "liquidações referentes ao documento desta NF e tente novamente.";
inline constexpr const char *kMsgDocOrigemEmBranco = "Documento de origem não pode ficar em branco.";
inline constexpr const char *kMsgForaPeriodoCaixa = "Esta operação de entrada gera caixa, mas, a data de "
                                                    "entrada está \rfora do período de lançamentos definido "
                                                    "no sistema de caixa!\rCaso necessário, mude a data em: "
                                                    "\"Caixa -> Movimento -> Período de lançamentos\".";
inline constexpr const char *kMsgSTCabecalhoRateio =
    "Não é permitido informar valores de ICMS ST no cabeçalho desta nota, pois o sistema está configurado "
    "para "
    "calcular a substituição tributária na entrada por rateio (Parâmetros locais > Notas Fiscais) e a nota "
    "em "
    "questão possui itens cuja substituição tributária já foi informada fora da nota.\r\rA substituição "
    "tributária dos itens fora da nota deverá ser retirada (aba Itens) para que valores de ICMS ST possam "
    "ser "
    "informados no cabeçalho da nota.";
inline constexpr const char *kMsgSeriesMovimentadas =
    "Atenção!\rEsta N.F. não poderá ser excluída pois possuem "
    "movimentos de venda ou nºs de série desativados.";
// Followed by ", " and each product's code.
inline constexpr const char *kMsgLotesBaixados =
    "- Esta nota não pode ser excluída pois \r  os produtos abaixo já estão com seus lotes baixados \r";
inline constexpr const char *kMsgFreteDivergeParcelas =
    "Valor do frete diverge do valor das parcelas do frete favor verificar.";
inline constexpr const char *kMsgSitTribEmBranco = "Situação tributária não pode fica em branco.";
inline constexpr const char *kMsgSitTribInvalida = "Situação tributária inválida.";
// Followed by the invoices, one a line.
inline constexpr const char *kMsgNfsDoConhecimento =
    "As seguintes NF's já foram informadas para este conhecimento:\r\r";
inline constexpr const char *kMsgCfopConhecEmBranco =
    "O campo \"CFOP Conhecimento\" não pode ficar em branco.";
inline constexpr const char *kMsgCfopConhecInvalido =
    "CFOP do conhecimento inválido: deve começar com 1, 2 ou 3 e estar cadastrado.";
inline constexpr const char *kMsgOcGradeNaoFinalizada =
    "Esta OC possui produto(s) que controlam grade, e necessário finalizar a OC antes de importar.";
inline constexpr const char *kMsgOcSerieImportacaoCompleta =
    "Não é permitida a importação completa de Ordens de Compras que possuam produtos que controlam "
    "série.\rPara "
    "importá-las, na configuração da Entrada de Produtos, escolha o tipo de importação parcial.";
inline constexpr const char *kMsgProjetoEntradaInexistente = "Não existe o número de projeto informado.";
inline constexpr const char *kMsgProjetoEntradaConcluido = "O projeto informado já foi concluido.";
inline constexpr const char *kMsgProjetoSemLeitura = "A verificação de projetos não está instalada.";
inline constexpr const char *kMsgContaFornecedorTransportadora =
    "É necessária uma conta contábil associada ao fornecedor da transportadora.";
// The complement of utility invoices.
inline constexpr const char *kMsgCodigoSpedNaoCadastrado = "Código não cadastrado.";
inline constexpr const char *kMsgAliquotaComplMenorZero = "Alíquota do icms não pode ser menor que 0.";
inline constexpr const char *kMsgAliquotaComplAte100 = "Alíquota do icms deve ser menor ou igual a 100.";
inline constexpr const char *kMsgAliquotaComplMenor100 = "Alíquota do icms deve ser menor que 100.";
inline constexpr const char *kMsgClasseEnergiaEmBranco =
    "Classe de consumo de energia não pode ficar em branco.";
inline constexpr const char *kMsgTipoLigacaoEmBranco = "Código do tipo de ligação não pode ficar em branco.";
inline constexpr const char *kMsgGrupoTensaoEmBranco = "Código do grupo de tensão não pode ficar em branco.";
inline constexpr const char *kMsgTipoAssinanteEmBranco =
    "Código do tipo de assinante não pode ficar em branco.";
inline constexpr const char *kMsgClasseGasEmBranco = "Classe de consumo de gás não pode ficar em branco.";
inline constexpr const char *kMsgClasseAguaEmBranco = "Classe de consumo de água não pode ficar em branco.";
inline constexpr const char *kMsgOcSemNumeroNf =
    "Para importar uma ordem de compra é necessário informar o número da nota fiscal.";
inline constexpr const char *kMsgOcObrigatoria =
    "Para esta entrada é obrigatório informar o número da Ordem de Compras.";
inline constexpr const char *kMsgOcNaoCadastrada = "Nº da OC não cadastrado.";
inline constexpr const char *kMsgOcFechada = "Esta OC já foi fechada e não pode gerar NF.";
inline constexpr const char *kMsgOcFechadaEmpresa = "Esta Ordem de Compras já foi fechada para esta empresa.";
inline constexpr const char *kMsgOcSemProdutosEmpresa =
    "Esta Ordem de Compras não tem produtos para esta empresa.";
inline constexpr const char *kMsgOcNaoConferida = "OC ainda não conferida.";

inline constexpr const char *kMsgTransportadoraNaoEncontrada = "Transportadora não encontrada.";
inline constexpr const char *kMsgTransportadoraSemFornecedor =
    "Essa transportadora não possui um fornecedor associado ao seu cadastro,\rpor isso não pode ser usada "
    "para "
    "fretes do tipo FOB.\rAssocie um fornecedor a transportadora referente.";
inline constexpr const char *kMsgTransportadoraSemEstado =
    "O estado da transportadora não está cadastrado. Favor verifique o cadastro.";
inline constexpr const char *kMsgCnpjCpfInvalidoTransportadora =
    "CNPJ ou CPF inválido para esta transportadora.";
inline constexpr const char *kMsgInscricaoInvalidaTransportadora =
    "Inscrição estadual inválida para esta transportadora.";

inline constexpr const char *kMsgEmpresaEmBranco = "Empresa não pode ficar em branco.";
inline constexpr const char *kMsgEmpresaInvalida = "Empresa inválida ou não cadastrada.";
inline constexpr const char *kMsgTipoDoctoNaoCadastrado = "Tipo de documento não cadastrado.";
inline constexpr const char *kMsgCentroCustoEmBranco = "Centro de custo não pode ficar em branco.";
inline constexpr const char *kMsgCentroCustoNaoCadastrado = "Centro de Custo não cadastrado.";

inline constexpr const char *kMsgAliqIcmEncargoMaior100 =
    "A alíquota de ICMS do encargo não pode ser maior que 100%.";
inline constexpr const char *kMsgAliqIcmFreteMaior100 =
    "A alíquota de ICMS do frete não pode ser maior que 100%.";
inline constexpr const char *kMsgFreteMaiorTotal = "Valor do frete não deve ser maior que o total da NF.";
inline constexpr const char *kMsgBaseFreteMaiorFrete =
    "A Base de ICMS do frete não pode ser maior que o valor informado para o Frete.";
inline constexpr const char *kMsgBaseConhecMaiorFrete =
    "A base de ICMS do conhecimento não pode ser maior que o valor do frete.";
inline constexpr const char *kMsgPlacaInvalida = "Placa do veículo inválida.";
inline constexpr const char *kMsgPlacaObrigatoria =
    "O sistema está configurado para obrigar a digitação da placa do veículo.";
inline constexpr const char *kMsgDtConhecEmBranco =
    "Data de emissão de conhecimento não pode ficar em branco.";
inline constexpr const char *kMsgDtConhecInvalida = "Data de emissão de conhecimento inválida.";
inline constexpr const char *kMsgDtConhecMenorEmissao =
    "Data de emissão de conhecimento não pode ser menor que a data de emissão da NF.";
inline constexpr const char *kMsgConhecSemTransportadora =
    "Deve ser informado uma transportadora para o conhecimento.";
inline constexpr const char *kMsgConhecSemData =
    "Deve ser informado uma data de emissão para o conhecimento.";
inline constexpr const char *kMsgFreteFobZero =
    "Para tipo de frete FOB o valor do campo \"Frete Conhec.\" não pode ser zero.";
inline constexpr const char *kMsgVencFreteParaGravar =
    "Para gravar a nota é necessário informar a data vencimento do frete.";
inline constexpr const char *kMsgNumeroConhecEmBranco = "Número do conhecimento não pode ficar em branco.";
inline constexpr const char *kMsgLivrosSemTransportadora =
    "Operações que geram livros fiscais e que tenham frete de conhecimento a\rtransportadora é obrigatória, "
    "e "
    "seus dados devem estar cadastrados corretamente.";

} // namespace compras
