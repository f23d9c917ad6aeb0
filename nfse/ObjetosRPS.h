#pragma once

#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace nfse {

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

// One batch: up to 50 RPS under one number, owned by it.
class TObjLoteRPS
{
public:
    static constexpr int kLimiteRPS = 50;

    int FAdicionaRPS(std::unique_ptr<TObjRPS> rps);
    int FQuantidadeRPS() const { return int(m_rps.size()); }
    TObjRPS &FRetornaRPS(int indice) const;
    void PRemoveRPS(int indice);
    void PLimpaLote() { m_rps.clear(); }
    const QString &FRetornaNumeroLote() const { return m_numeroLote; }
    // At most 15 characters ("Tamanho do campo \"Número Lote\" excedido").
    void PAtribuiNumeroLote(const QString &numero);

private:
    std::vector<std::unique_ptr<TObjRPS>> m_rps;
    QString m_numeroLote;
};

// The batches of one issuing run in the order they were opened, owned by it.
class TColecaoObjLoteRPS
{
public:
    // Into the first batch holding fewer than 50, else a new batch at the end; the index inside it.
    int FAdicionaRPS(std::unique_ptr<TObjRPS> rps);
    int FQuantidadeLotes() const { return int(m_lotes.size()); }
    TObjLoteRPS &FRetornaLote(int indice) const;
    int FTotalRPS() const;
    void PRemoveLote(int indice);
    void PLimpaColecao() { m_lotes.clear(); }

private:
    std::vector<std::unique_ptr<TObjLoteRPS>> m_lotes;
};

// One RPS of a city's answer.
class TDadosRPSNFSe
{
public:
    const QString &NumeroRPS() const { return m_numeroRPS; }
    void setNumeroRPS(const QString &v) { m_numeroRPS = v; }
    const QString &SerieRPS() const { return m_serieRPS; }
    void setSerieRPS(const QString &v) { m_serieRPS = v; }
    const QString &NumeroNFSe() const { return m_numeroNFSe; }
    void setNumeroNFSe(const QString &v) { m_numeroNFSe = v; }
    const QString &CodigoVerificacao() const { return m_codigoVerificacao; }
    void setCodigoVerificacao(const QString &v) { m_codigoVerificacao = v; }

private:
    QString m_numeroRPS, m_serieRPS, m_numeroNFSe, m_codigoVerificacao;
};

// The answer of one request: its RPS, whether it succeeded, its errors and alerts (copies of the lists
// the reader hands in).
class TChaveRPSNFSeLista
{
public:
    int adiciona(const TDadosRPSNFSe &d)
    {
        m_itens.push_back(d);
        return int(m_itens.size()) - 1;
    }
    int quantidade() const { return int(m_itens.size()); }
    const TDadosRPSNFSe &item(int i) const { return m_itens.at(std::size_t(i)); }

    bool FRetornaSucesso() const { return m_sucesso; }
    void PAtribuiSucesso(bool s) { m_sucesso = s; }
    const QStringList &FRetornaErros() const { return m_erros; }
    void PAtribuiErros(const QStringList &e) { m_erros = e; }
    const QStringList &FRetornaAlertas() const { return m_alertas; }
    void PAtribuiAlertas(const QStringList &a) { m_alertas = a; }

private:
    std::vector<TDadosRPSNFSe> m_itens;
    bool m_sucesso = false;
    QStringList m_erros, m_alertas;
};

} // namespace nfse
