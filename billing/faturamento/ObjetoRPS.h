#pragma once

#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <array>
#include <bitset>

// The RPS the invoicing fills and hands to the NFS-e issuer.
namespace faturamento {

// "Tamanho do campo \"<exibicao>\" excedido": a field of the RPS or of its batch above its limit.
QString FMsgTamanhoCampoRPS(const QString &exibicao);

// The RPS fields in their order: name, the setter's length limit (0: assigned without a check) and the
// name its length message quotes.
#define NFSE_CAMPOS_RPS(X)                                                                                   \
    X(CodCliente, 0, "")                                                                                     \
    X(TipoDocto, 0, "")                                                                                      \
    X(CodDocto, 0, "")                                                                                       \
    X(TipoPedido, 0, "")                                                                                     \
    X(CodPedido, 0, "")                                                                                      \
    X(NumNF, 0, "")                                                                                          \
    X(SerieNF, 0, "")                                                                                        \
    X(NumeroRPS, 15, "Número RPS")                                                                           \
    X(SerieRPS, 5, "Série RPS")                                                                              \
    X(TipoRPS, 1, "Tipo RPS")                                                                                \
    X(DataEmissao, 0, "")                                                                                    \
    X(NaturezaOperacao, 2, "Natureza Operação")                                                              \
    X(RegimeEspecialTributacao, 2, "Regime Especial Tributação")                                             \
    X(OptanteSimplesNacional, 1, "Optante Simples Nacional")                                                 \
    X(IncentivadorCultural, 1, "Incentivador Cultural")                                                      \
    X(StatusRPS, 1, "Status RPS")                                                                            \
    X(ValorServicos, 18, "Valor Serviços")                                                                   \
    X(ValorDeducoes, 0, "")                                                                                  \
    X(ValorPis, 18, "Valor Pis")                                                                             \
    X(ValorCofins, 18, "Valor Cofins")                                                                       \
    X(ValorInss, 18, "Valor Inss")                                                                           \
    X(ValorIr, 18, "Valor Ir")                                                                               \
    X(ValorCsll, 18, "Valor Csll")                                                                           \
    X(IssRetido, 1, "Iss Retido")                                                                            \
    X(ValorIss, 18, "Valor Iss")                                                                             \
    X(OutrasRetencoes, 0, "")                                                                                \
    X(BaseCalculo, 18, "Base Cálculo")                                                                       \
    X(Aliquota, 10, "Aliquota")                                                                              \
    X(ValorLiquidoNfse, 0, "")                                                                               \
    X(ValorIssRetido, 0, "")                                                                                 \
    X(DescontoIncondicionado, 0, "")                                                                         \
    X(DescontoCondicionado, 0, "")                                                                           \
    X(ItemListaServico, 5, "Item Lista Serviço")                                                             \
    X(CodigoCnae, 0, "")                                                                                     \
    X(CodigoTributacaoMunicipio, 20, "Código Tributação Município do Serviço")                               \
    X(Discriminacao, 2000, "Discriminação do Serviço")                                                       \
    X(CodigoMunicipioServico, 7, "Código Município IBGE do Serviço")                                         \
    X(CodigoSIAFIFilial, 10, "Código SIAFI filial")                                                          \
    X(NomeMunicipioFilial, 50, "Nome municipio filial")                                                      \
    X(CPFTomador, 11, "CPF Tomador")                                                                         \
    X(CNPJTomador, 14, "CNPJ Tomador")                                                                       \
    X(InscricaoMunicipalTomador, 15, "Inscrição Municipal Tomador")                                          \
    X(RazaoSocialTomador, 115, "Razao Social Tomador")                                                       \
    X(EnderecoTomador, 125, "Endereço Tomador")                                                              \
    X(NumeroTomador, 10, "Número Tomador")                                                                   \
    X(ComplementoTomador, 60, "Complemento Tomador")                                                         \
    X(BairroTomador, 60, "Bairro Tomador")                                                                   \
    X(CodigoMunicipioTomador, 7, "Código Município IBGE Tomador")                                            \
    X(UFTomador, 2, "UF Tomador")                                                                            \
    X(CEPTomador, 8, "CEP Tomador")                                                                          \
    X(CodigoSIAFICliente, 10, "")                                                                            \
    X(NomeMunicipioCliente, 50, "Nome municipio cliente")

// One RPS of a service invoice. Every field is a text held as it goes into the request document; a new
// record has every field empty. A checked setter given a text above its limit throws ErroNegocio
// "Tamanho do campo \"<name>\" excedido" and the field keeps its value.
class TObjRPS
{
public:
#define NFSE_ENUM_CAMPO(nome, limite, exibicao) nome,
    enum class Campo
    {
        NFSE_CAMPOS_RPS(NFSE_ENUM_CAMPO) Quantidade
    };
#undef NFSE_ENUM_CAMPO
    static constexpr int kQuantidadeCampos = int(Campo::Quantidade);

#define NFSE_ACESSO_CAMPO(nome, limite, exibicao)                                                            \
    const QString &nome() const                                                                              \
    {                                                                                                        \
        return valor(Campo::nome);                                                                           \
    }                                                                                                        \
    void PAtribui##nome(const QString &v)                                                                    \
    {                                                                                                        \
        atribui(Campo::nome, v);                                                                             \
    }
    NFSE_CAMPOS_RPS(NFSE_ACESSO_CAMPO)
#undef NFSE_ACESSO_CAMPO

    // Formatting for the request documents; they do not touch the record.
    // Two decimals after the shared rounding, "." as separator, no thousands separator.
    static QString FFormataValor(const Decimal &valor);
    // The rate as a fraction with up to five decimals: 5 gives "0.05", 0 gives "0".
    static QString FFormataAliquota(const Decimal &percentual);
    // "dd/mm/yyyy" as "yyyy-MM-ddT00:00:00"; a text that is no date throws ErroNegocio.
    static QString FFormataDataHora(const QString &data);
    // A moment as "yyyy-MM-ddThh:mm:ss".
    static QString FFormataDataHora(const QDateTime &quando);

    const QString &valor(Campo c) const
    {
        return m_valores[std::size_t(c)];
    }
    void atribui(Campo c, const QString &v);
    static QString nomeCampo(Campo c);
    static int limite(Campo c); // 0: no check

    // The fields assigned so far by name (a field never assigned is absent), and one of them.
    QMap<QString, QString> campos() const;
    QString campo(const char *nome) const;

private:
    std::array<QString, kQuantidadeCampos> m_valores;
    std::bitset<kQuantidadeCampos> m_atribuidos;
};

} // namespace faturamento
