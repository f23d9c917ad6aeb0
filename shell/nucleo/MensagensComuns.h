#pragma once

#include <QString>

// Messages several areas show with the same words.
namespace shell {

inline const QString kMsgCodigoNaoCadastradoPonto = QStringLiteral("Código não cadastrado.");
inline const QString kMsgCodigoNaoCadastrado = QStringLiteral("Código não cadastrado!");
inline const QString kMsgCodigoNaoCadastradoEspaco = QStringLiteral("Código não cadastrado !");
inline const QString kMsgDataInvalida = QStringLiteral("Data inválida.");
inline const QString kMsgConfirmaExclusao = QStringLiteral("Confirma exclusão?");
inline const QString kMsgCodigoEmBranco = QStringLiteral("Código não pode ficar em branco!");
inline const QString kMsgCodigoJaCadastrado = QStringLiteral("Código já cadastrado!");
inline const QString kMsgClienteNaoCadastradoEspaco = QStringLiteral("Cliente não cadastrado !");
inline const QString kMsgAbortaOperacao = QStringLiteral("Deseja realmente abortar esta operação?");
inline const QString kMsgFornecedorNaoCadastradoEspaco = QStringLiteral("Fornecedor não cadastrado !");
inline const QString kMsgProdutoNaoCadastrado = QStringLiteral("Produto não cadastrado!");
inline const QString kMsgInscricaoInvalidaParaEstado =
    QStringLiteral("Inscrição estadual inválida para o estado!");
inline const QString kMsgTipoInvalido = QStringLiteral("Tipo inválido!");
inline const QString kMsgSenhaInvalida = QStringLiteral("Senha inválida!");
inline const QString kMsgUsuarioNaoCadastrado = QStringLiteral("Usuário não cadastrado!");
inline const QString kMsgVendedorNaoCadastrado = QStringLiteral("Vendedor não cadastrado!");

inline const QString kMsgCampoCodigoEmBranco = QStringLiteral("O campo do Código não pode ficar em branco !");
inline const QString kMsgCentroCustoInvalido = QStringLiteral("Centro de custo inválido.");
inline const QString kMsgCgcInvalido = QStringLiteral("CGC Inválido!");
inline const QString kMsgCidadeEmBranco = QStringLiteral("Cidade não pode ficar em branco!");
inline const QString kMsgCidadeNaoCadastrada = QStringLiteral("Cidade não cadastrada.");
inline const QString kMsgClienteNaoCadastrado = QStringLiteral("Cliente não cadastrado!");
inline const QString kMsgCnpjCpfEmBranco = QStringLiteral("CNPJ/CPF não pode ficar em branco!");
inline const QString kMsgCnpjIncompleto = QStringLiteral("CNPJ incompleto !");
inline const QString kMsgCnpjInvalido = QStringLiteral("CNPJ inválido!");
inline const QString kMsgCnpjInvalidoMaiusculo = QStringLiteral("CNPJ Inválido!");
inline const QString kMsgCodigoCidadeNaoCadastrada = QStringLiteral("Código da Cidade Não Cadastrada!");
inline const QString kMsgCodigoEmBrancoPonto = QStringLiteral("Código não pode ficar em branco.");
inline const QString kMsgCodigoFilialInvalido = QStringLiteral("Código de filial inválido: \"%1\".");
inline const QString kMsgCodigoGrupoNaoCadastrado = QStringLiteral("Código de grupo não cadastrado !");
inline const QString kMsgCodigoJaCadastradoEspaco = QStringLiteral("Código já Cadastrado !");
inline const QString kMsgComandoEtiquetaInvalido = QStringLiteral("Comando da etiqueta inválido.");
inline const QString kMsgConfirmaAExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kMsgConfirmaExclusaoMaiuscula = QStringLiteral("Confirma Exclusão?");
inline const QString kMsgConfirmaExclusaoRegistro = QStringLiteral("Confirma a exclusão deste registro?");
inline const QString kMsgContaCaixaDeveSerAnalitica = QStringLiteral("Conta Caixa deve ser analítica !");
inline const QString kMsgContaCaixaInvalida = QStringLiteral("Conta caixa inválida.");
inline const QString kMsgContaCaixaNaoCadastrada = QStringLiteral("Conta caixa não cadastrada ou inválida!");
inline const QString kMsgContaCaixaNaoCadastradaInvalida =
    QStringLiteral("Conta Caixa não cadastrada ou inválida!");
inline const QString kMsgCpfInvalido = QStringLiteral("CPF inválido!");
inline const QString kMsgCpfInvalidoMaiusculo = QStringLiteral("CPF Inválido!");
inline const QString kMsgDataFinalMenorQueInicial =
    QStringLiteral("Data final não pode ser menor que a inicial!");
inline const QString kMsgDataInvalidaEspaco = QStringLiteral("Data Inválida !");
inline const QString kMsgDataInvalidaExclamacao = QStringLiteral("Data inválida!");
inline const QString kMsgDescricaoEmBranco = QStringLiteral("Descrição não pode ficar em branco!");
inline const QString kMsgDescricaoEmBrancoEspaco = QStringLiteral("Descrição não pode ficar em branco !");
inline const QString kMsgDescricaoEmBrancoPonto = QStringLiteral("Descrição não pode ficar em branco.");
inline const QString kMsgDocumentoEmBranco = QStringLiteral("Documento não pode ficar em branco!");
inline const QString kMsgDocumentoNaoCadastrado = QStringLiteral("Documento não cadastrado!");
inline const QString kMsgEmailEnvioInvalido = QStringLiteral("E-mail de envio inválido.");
inline const QString kMsgEmailNaoFoiEnviado = QStringLiteral("Email não foi enviado!");
inline const QString kMsgEmpresaNaoCadastrada = QStringLiteral("Empresa não cadastrada!");
inline const QString kMsgEstadoInvalidoFavorVerificar = QStringLiteral("Estado inválido favor verificar.");
inline const QString kMsgEstadoNaoCadastrado = QStringLiteral("Estado não cadastrado!");
inline const QString kMsgEstadoNaoCadastradoPonto = QStringLiteral("Estado não cadastrado.");
inline const QString kMsgFabricanteNaoCadastradoPonto = QStringLiteral("Fabricante não cadastrado.");
inline const QString kMsgFilialNaoCadastrada = QStringLiteral("Filial não cadastrada!");
inline const QString kMsgNomeEmBranco = QStringLiteral("Nome não pode ficar em branco!");
inline const QString kMsgNomeRemetenteEmBranco =
    QStringLiteral("Nome do remetente não pode ficar em branco. ");
inline const QString kMsgProdutoNaoCadastradoEspaco = QStringLiteral("Produto não cadastrado !");
inline const QString kMsgRegistroMesmoCodigo =
    QStringLiteral("Já existe um registro gravado com o mesmo código.\rA operação será cancelada.");
inline const QString kMsgRotaNaoCadastrada = QStringLiteral("Rota não cadastrada!");
inline const QString kMsgSegundaFilialInferior =
    QStringLiteral("A 2ª empresa ou filial não pode ser inferior a primeira !");
inline const QString kMsgSemClassificacoes = QStringLiteral("Não existe nenhuma classificação cadastrada!");
inline const QString kMsgServidorSmtpEmBranco = QStringLiteral("Servidor SMTP não pode ficar em branco. ");
inline const QString kMsgValorInvalido = QStringLiteral("Valor inválido!");
// A number field holding a text that is no number; %1 the text.
inline const QString kMsgNaoNumerico = QStringLiteral("\"%1\" não é um valor numérico válido.");

} // namespace shell
