#pragma once

// The texts of the serials, lots and grades of an entry item.
namespace compras {

// Serials.
inline constexpr const char *kTituloControleSerie = "Controle de Série (Entradas)";
inline constexpr const char *kMsgSerieEmEstoque = "Já há um número de série idêntico em estoque.";
inline constexpr const char *kMsgSerieInvalidaBranco =
    "Número de série inválido.\rFavor digitar todos os números de séries corretamente.";
// Followed by TamanhoSerial and " caracteres.".
inline constexpr const char *kMsgSerieInvalidaTamanho =
    "Número de série inválido.\rO tamanho máximo deste campo é ";
inline constexpr const char *kMsgSerieCaracteres =
    "A série informada possui caracteres não permitidos.\rPara o número de série é permitido informar apenas "
    "letras (maiúsculas e minúsculas), números e traços.";
inline constexpr const char *kMsgSerieJaNaLista = "Este nº de série já existe na lista para o produto ";
inline constexpr const char *kMsgSerieQuantidadeZero = "Quantidade deve ser maior que zero!";
inline constexpr const char *kMsgSerieNaoDeletar = "Este serial não pode ser deletado!";
inline constexpr const char *kMsgSerieNaoAlterar = "Este serial não pode ser alterado!";
inline constexpr const char *kMsgConfirmaExclusaoSerie = "Confirma exclusão do item?";
inline constexpr const char *kMsgSemQuantidadeSerie =
    "Não foi informada nenhuma quantidade de produto na Entrada de Produtos!";
inline constexpr const char *kMsgSemQuantidadeNumeracao =
    "Não foi informada nenhuma quantidade de produto na Entrada de Produtos!\rNão será possível inserir "
    "série "
    "automática.";
inline constexpr const char *kTituloAlerta = "Alerta";
inline constexpr const char *kMsgNumeroExcedeTamanho = "O tamanho do número informado excede o máximo de ";
inline constexpr const char *kMsgNumeracaoSoNumeros =
    "O preenchimento automático só é possível com séries que possuem somente números!";
inline constexpr const char *kMsgNumeroInicialMaior = "Número inicial maior que número final!";
inline constexpr const char *kMsgSerieMais20 = "Série não pode conter mais de 20 caracteres.";
inline constexpr const char *kMsgPreenchaSeriais = "Preencha todos os seriais antes de fechar o formulário.";
inline constexpr const char *kNotaIncluirSeries =
    "Para incluir novos números de séries, pressione <Insert>.      A quantidade do produto será aumentada  "
    "automaticamente.";
inline constexpr const char *kNotaExcluirSeries =
    "Para excluir números de séries, pressione <Delete>.            A quantidade do produto será diminuída "
    "automaticamente.";

// The replacement of a serial.
inline constexpr const char *kTituloTrocaSerie = "Troca Série";
inline constexpr const char *kMsgOrigemBranco = "Nº Série de origem não pode ficar em branco!";
inline constexpr const char *kMsgOrigemNaoEncontrada = "Nº Série não encontrado para esta nota!";
inline constexpr const char *kMsgDestinoBranco = "Nº Série de destino não pode ficar em branco!";
// Followed by TamanhoSerial and " caracteres!".
inline constexpr const char *kMsgSerieTamanhoTroca =
    "Número de Série Inválido!\rO tamanho máximo deste campo é ";

// Lots.
inline constexpr const char *kMsgLoteBranco = "Nº do lote não pode ficar em branco.";
inline constexpr const char *kMsgLoteMais20 = "Nº do lote não pode conter mais de 20 posições";
inline constexpr const char *kMsgLoteRepetido = "Nº de lote já cadastrado para esta nota.";
inline constexpr const char *kMsgQtdeLoteBranco = "Quantidade não pode ficar em branco.";
inline constexpr const char *kMsgQtdeLoteInvalida = "Valor inválido para quantidade.";
inline constexpr const char *kMsgQtdeLoteMaiorItem =
    "Quantidade do lote não pode ser maior que a quantidade do item.";
inline constexpr const char *kMsgQtdeLoteZero = "Quantidade do lote tem que ser maior que 0 (zero).";
inline constexpr const char *kMsgFabricacaoBranco = "Data de fabricação não pode ficar em branco.";
inline constexpr const char *kMsgFabricacaoInvalida = "Data de fabricação inválida.";
inline constexpr const char *kMsgFabricacaoFutura = "Data de fabricação não pode ser maior que a data atual.";
inline constexpr const char *kMsgValidadeInvalida = "Data de validade inválida.";
inline constexpr const char *kMsgValidadeMenor =
    "Data de validade não pode ser menor que a data atual ou de fabricação.";
inline constexpr const char *kMsgFabricanteNaoCadastrado = "Fabricante não cadastrado.";
inline constexpr const char *kMsgFabricanteNaoInformado = "Fabricante não foi informado, favor verificar.";
inline constexpr const char *kMsgLoteComMovimento =
    "Atenção!\rEste lote possui movimentações. Ele não pode ser excluido.";
inline constexpr const char *kMsgLoteBaixadoNaoAltera =
    "Atenção!\rEste lote possui movimentações. Você não pode alterar seus dados.";
inline constexpr const char *kMsgLotesDiferemItem =
    "A quantidade lançada em lotes está diferente da quantidade lançada no produto.";
inline constexpr const char *kMsgTotalLoteNaoConfere =
    "O total de lote não confere com a quantidade digitada.";
inline constexpr const char *kMsgLotesMovimentadosExclusao =
    "Existem movimentos de lotes dos produtos desta nota fiscal.\rOs dados não podem ser excluídos.";
inline constexpr const char *kDicaGridLote = "Para sair da lista de Lote tecle <TAB>.";
inline constexpr const char *kMsgInfDataValidadeDias =
    "Informar data de validade em dias (a partir da data de fabricação)";
inline constexpr const char *kValidadeSemFim = "31/12/2999";

// Grades.
// The grade dialog's own caption, and the one the purchase entry opens it with.
inline constexpr const char *kTituloLancaGradePadrao = "Lançar estoque das grades";
inline constexpr const char *kTituloLancaGrade = "Lançar entrada das grades";
inline constexpr const char *kMsgProdutoSemGradeCadastro =
    "Erro no cadastro do produto, não foram informados as grades do mesmo.";
inline constexpr const char *kMsgProdutoSemGrade = "Produto sem grade";
inline constexpr const char *kMsgSelecionarGrades =
    "Antes de lançar o estoque selecionar as grades desejadas";
inline constexpr const char *kMsgValorInvalido = "Valor inválido!";
inline constexpr const char *kMsgQtdeNegativa = "Valor inválido!\rQtde não pode ser menor que 0 (zero).";
inline constexpr const char *kMsgGradeForaOC = "Grade não consta na O.C.";
inline constexpr const char *kMsgNfMaiorOC = "Quantidade da NF está maior que a quantidade da OC!";
inline constexpr const char *kMsgGradeMaiorTolerancia =
    "Quantidade da Grade está maior que a quantidade da OC e\rultrapassou o percentual de tolerância aceito!";
inline constexpr const char *kMsgNfMenorTolerancia =
    "Quantidade da NF está menor que a quantidade da OC e\rultrapassou o percentual de tolerância aceito!";
inline constexpr const char *kMsgTotalLancadoDifere =
    "Atenção!\rO total lançado tem que ser igual ao total a lançar.";
inline constexpr const char *kMsgGradeInvalida = "Grade inválida!";
inline constexpr const char *kMsgGradeJaSelecionada = "Grade já selecionada!";
// Followed by the product line and ".".
inline constexpr const char *kMsgGradeNaoCadastradaProduto = "Grade não cadastrada para o produto \r";
inline constexpr const char *kMsgGradeBranco = "Grade não pode ficar em branco!";
inline constexpr const char *kMsgQtdeGradeZero = "Quantidade não pode ser menor ou igual a 0 (zero)!";
inline constexpr const char *kMsgEscolhaGrade = "Para lançar as grades você tem que escolher uma grade!";
inline constexpr const char *kDicaIncluirLista =
    "P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse";
inline constexpr const char *kDicaRetirarLista =
    "P/ Retirar o campo tecle <ENTER> ou dê um duplo Click c/ mouse";

} // namespace compras
