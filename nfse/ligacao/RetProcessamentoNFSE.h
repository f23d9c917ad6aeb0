#pragma once
// The two issuing answers, "GerarNfseResposta" and "ConsultarLoteRpsResposta": one group of
// classes, since they share every type down to the issued NFS-e's values.

#include "nfse/ligacao/MensagemRetornoNFSE.h"

namespace nfse {

// The property lists are laid out by hand: clang-format does not settle on these macros.
// clang-format off
#define NFSE_PROPS_TXMLTRetTcIdentificacaoRps(A, T, B, N, X, C, I, S) B(Numero) T(Serie) N(Tipo)
NFSE_ELEMENTO(TXMLTRetTcIdentificacaoRps, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcValores(A, T, B, N, X, C, I, S) \
    T(ValorServicos) T(ValorDeducoes) T(ValorPis) T(ValorCofins) T(ValorInss) T(ValorIr) T(ValorCsll) \
    N(IssRetido) T(ValorIss) T(ValorIssRetido) T(OutrasRetencoes) T(BaseCalculo) T(Aliquota) \
    T(ValorLiquidoNfse) T(DescontoIncondicionado) T(DescontoCondicionado)
NFSE_ELEMENTO(TXMLTRetTcValores, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcDadosServico(A, T, B, N, X, C, I, S)                                            \
    C(Valores, TXMLTRetTcValores)                                                                            \
    T(ItemListaServico) N(CodigoCnae) T(CodigoTributacaoMunicipio) T(Discriminacao) N(CodigoMunicipio)
NFSE_ELEMENTO(TXMLTRetTcDadosServico, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcIdentificacaoPrestador(A, T, B, N, X, C, I, S) T(Cnpj) T(InscricaoMunicipal)
NFSE_ELEMENTO(TXMLTRetTcIdentificacaoPrestador, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcEndereco(A, T, B, N, X, C, I, S)                                                \
    T(Endereco) T(Numero) T(Complemento) T(Bairro) N(CodigoMunicipio) T(Uf) N(Cep)
NFSE_ELEMENTO(TXMLTRetTcEndereco, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcContato(A, T, B, N, X, C, I, S) T(Telefone) T(Email)
NFSE_ELEMENTO(TXMLTRetTcContato, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcDadosPrestador(A, T, B, N, X, C, I, S)                                          \
    C(IdentificacaoPrestador, TXMLTRetTcIdentificacaoPrestador)                                              \
    T(RazaoSocial) T(NomeFantasia) C(Endereco, TXMLTRetTcEndereco) C(Contato, TXMLTRetTcContato)
NFSE_ELEMENTO(TXMLTRetTcDadosPrestador, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcCpfCnpj(A, T, B, N, X, C, I, S) T(Cpf) T(Cnpj)
NFSE_ELEMENTO(TXMLTRetTcCpfCnpj, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcIdentificacaoTomador(A, T, B, N, X, C, I, S)                                    \
    C(CpfCnpj, TXMLTRetTcCpfCnpj) T(InscricaoMunicipal)
NFSE_ELEMENTO(TXMLTRetTcIdentificacaoTomador, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcDadosTomador(A, T, B, N, X, C, I, S)                                            \
    C(IdentificacaoTomador, TXMLTRetTcIdentificacaoTomador)                                                  \
    T(RazaoSocial) C(Endereco, TXMLTRetTcEndereco) C(Contato, TXMLTRetTcContato)
NFSE_ELEMENTO(TXMLTRetTcDadosTomador, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcInfNfse(A, T, B, N, X, C, I, S) \
    A(Id) B(Numero) T(CodigoVerificacao) T(DataEmissao) C(IdentificacaoRps, TXMLTRetTcIdentificacaoRps) \
    T(DataEmissaoRps) N(NaturezaOperacao) N(RegimeEspecialTributacao) N(OptanteSimplesNacional) \
    N(IncentivadorCultural) T(Competencia) B(NfseSubstituida) T(OutrasInformacoes) \
    C(Servico, TXMLTRetTcDadosServico) T(ValorCredito) C(PrestadorServico, TXMLTRetTcDadosPrestador) \
    C(TomadorServico, TXMLTRetTcDadosTomador)
NFSE_ELEMENTO(TXMLTRetTcInfNfse, nfe::TXMLNode)

// `Signature` counts the children whose local name is "dsig:Signature": none, since a local name
// holds no prefix. Kept as the answers have always been read.
#define NFSE_PROPS_TXMLTRetTcNfse(A, T, B, N, X, C, I, S)                                                    \
    A(versao) C(InfNfse, TXMLTRetTcInfNfse) S(Signature, "dsig:Signature")
NFSE_ELEMENTO(TXMLTRetTcNfse, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetTcCompNfse(A, T, B, N, X, C, I, S) C(Nfse, TXMLTRetTcNfse)
NFSE_ELEMENTO(TXMLTRetTcCompNfse, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetListaNfse(A, T, B, N, X, C, I, S) I(CompNfse, TXMLTRetTcCompNfse)
NFSE_ELEMENTO(TXMLTRetListaNfse, nfe::TXMLElementList<TXMLTRetTcCompNfse>)

#define NFSE_PROPS_TXMLTRetTcMensagemRetornoLote(A, T, B, N, X, C, I, S)                                     \
    C(IdentificacaoRps, TXMLTRetTcIdentificacaoRps) T(Codigo) T(Mensagem)
NFSE_ELEMENTO(TXMLTRetTcMensagemRetornoLote, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetListaMensagemRetornoLote(A, T, B, N, X, C, I, S)                                  \
    I(MensagemRetorno, TXMLTRetTcMensagemRetornoLote)
NFSE_ELEMENTO(TXMLTRetListaMensagemRetornoLote, nfe::TXMLElementList<TXMLTRetTcMensagemRetornoLote>)

#define NFSE_LISTAS_PROCESSAMENTO(C)                                                                         \
    C(ListaNfse, TXMLTRetListaNfse)                                                                          \
    C(ListaMensagemRetorno, TXMLTRetListaMensagemRetorno)                                                    \
    C(ListaMensagemRetornoLote, TXMLTRetListaMensagemRetornoLote)

#define NFSE_PROPS_TXMLTRetGerarNfseResposta(A, T, B, N, X, C, I, S)                                         \
    B(NumeroLote) T(DataRecebimento) T(Protocolo) NFSE_LISTAS_PROCESSAMENTO(C)
NFSE_ELEMENTO(TXMLTRetGerarNfseResposta, nfe::TXMLNode)

#define NFSE_PROPS_TXMLTRetConsultarLoteRpsResposta(A, T, B, N, X, C, I, S) NFSE_LISTAS_PROCESSAMENTO(C)
NFSE_ELEMENTO(TXMLTRetConsultarLoteRpsResposta, nfe::TXMLNode)

// clang-format on

// The answer's text itself (COMPLNFSE.RETORNOXML), not a file name. An empty text gives an empty
// root. The root keeps its document alive.
std::shared_ptr<TXMLTRetGerarNfseResposta> LoadGerarNfseResposta(const QString &texto);
std::shared_ptr<TXMLTRetConsultarLoteRpsResposta> LoadConsultarLoteRpsResposta(const QString &texto);

} // namespace nfse
