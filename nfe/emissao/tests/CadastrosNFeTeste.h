#pragma once
// The rows the NF-e tests start from: a branch in São Paulo (CNPJ 12.345.678/0001-95, homologation)
// selling to a company in Campinas, the cities, states, operations and products the documents name
// (products 000010 to 000069), and an invoice of order 00000077 with its items as the invoicing
// leaves them.

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QStringList>

#include <tuple>
#include <utility>
#include <vector>

namespace teste {

using CamposLinhaTeste = std::vector<std::pair<QString, db::Valor>>;

namespace linhasNFe {

inline db::Valor D(const char *v)
{
    return Decimal::doTexto(QString::fromLatin1(v));
}

inline db::Valor T(const char *v)
{
    return QString::fromUtf8(v);
}

inline db::Valor percentual(const Decimal &base, const char *aliquota)
{
    return (base * Decimal::doTexto(QString::fromLatin1(aliquota))).dividido(Decimal(100), 2);
}

inline void insere(db::Conexao &cx, const QString &tabela, const CamposLinhaTeste &campos)
{
    QStringList nomes, marcas;
    for (const auto &[nome, valor] : campos) {
        nomes << nome;
        marcas << QLatin1Char(':') + nome;
    }
    db::Comando c =
        cx.preparar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    for (const auto &[nome, valor] : campos)
        c.bind(nome, valor);
    c.executar();
}

inline void itemNFe(db::Conexao &cx, const QString &numNf, const QString &codProd, const char *qtd,
                    const char *preco, const CamposLinhaTeste &extra = {})
{
    const Decimal total =
        Decimal::doTexto(QString::fromLatin1(qtd)) * Decimal::doTexto(QString::fromLatin1(preco));
    CamposLinhaTeste c{{QStringLiteral("CODEMPRESA"), T("01")},
                       {QStringLiteral("NUMNF"), db::Valor(numNf)},
                       {QStringLiteral("SERIE"), T("1")},
                       {QStringLiteral("CODPROD"), db::Valor(codProd)},
                       {QStringLiteral("CODGRADE"), T("0000")},
                       {QStringLiteral("CFOP"), T("5102")},
                       {QStringLiteral("UNIDADESAIDA"), T("UN")},
                       {QStringLiteral("QUANTIDADE"), D(qtd)},
                       {QStringLiteral("PRECOUNIT"), D(preco)},
                       {QStringLiteral("CODTRIBUT"), T("000")},
                       {QStringLiteral("ALIQICM"), D("18")},
                       {QStringLiteral("VLRBASEICMS"), db::Valor(total)},
                       {QStringLiteral("VLRICMS"), percentual(total, "18")},
                       {QStringLiteral("CSTPIS"), T("01")},
                       {QStringLiteral("ALIQPIS"), D("1.65")},
                       {QStringLiteral("VLRPIS"), percentual(total, "1.65")},
                       {QStringLiteral("CSTCOFINS"), T("01")},
                       {QStringLiteral("ALIQCOFINS"), D("7.60")},
                       {QStringLiteral("VLRCOFINS"), percentual(total, "7.60")}};
    for (const auto &e : extra) {
        bool trocou = false;
        for (auto &p : c)
            if (p.first == e.first) {
                p.second = e.second;
                trocou = true;
            }
        if (!trocou)
            c.push_back(e);
    }
    insere(cx, QStringLiteral("NFSAIDI"), c);
}

inline void notaNFe(db::Conexao &cx, const QString &numNf, const char *codOper, const char *nop,
                    const char *total, const CamposLinhaTeste &extra = {})
{
    CamposLinhaTeste c{{QStringLiteral("CODEMPRESA"), T("01")},
                       {QStringLiteral("NUMNF"), db::Valor(numNf)},
                       {QStringLiteral("SERIE"), T("1")},
                       {QStringLiteral("CODPEDIDO"), T("00000077")},
                       {QStringLiteral("TIPOPEDIDO"), T("51")},
                       {QStringLiteral("CODCLIENTE"), T("00000001")},
                       {QStringLiteral("CODOPER"), T(codOper)},
                       {QStringLiteral("NOP"), T(nop)},
                       {QStringLiteral("DT_EMISSAO"), db::Valor(QDate(2013, 5, 20))},
                       {QStringLiteral("DATASAIDA"), db::Valor(QDate(2013, 5, 20))},
                       {QStringLiteral("HORASAIDA"), T("14:30")},
                       {QStringLiteral("TOTALNF"), D(total)},
                       {QStringLiteral("CANCELADO"), T("N")}};
    for (const auto &e : extra)
        c.push_back(e);
    insere(cx, QStringLiteral("NFSAIDC"), c);
    insere(cx, QStringLiteral("COMPLNF"),
           {{QStringLiteral("CODEMPRESA"), T("01")},
            {QStringLiteral("CODPEDIDO"), T("00000077")},
            {QStringLiteral("NUMNF"), numNf},
            {QStringLiteral("SERIE"), T("1")},
            {QStringLiteral("NOME"), T("TRANSPORTADORA CLIENTE SA")},
            {QStringLiteral("CGCCPF"), T("98.765.432/0001-98")},
            {QStringLiteral("PESSOA_FJ"), T("J")},
            {QStringLiteral("ENDERECO"), T("RUA DAS FLORES")},
            {QStringLiteral("NUMERONFE"), T("55")},
            {QStringLiteral("BAIRRO"), T("JARDIM")},
            {QStringLiteral("CODCIDADE"), T("00002")},
            {QStringLiteral("ESTADO"), T("SP")},
            {QStringLiteral("CEP"), T("13000-000")},
            {QStringLiteral("CODPAIS"), T("1058")},
            {QStringLiteral("INSCEST"), T("244.555.666.777")},
            {QStringLiteral("EMAIL"), T("compras@cliente.com.br")}});
}

inline void cadastrosNFe(db::Conexao &cx)
{
    for (const char *t : {"FILIAIS", "CIDADES", "ESTADOS", "PARANFE", "CDOPERC", "CFOP", "CLIENTE",
                          "COMPCLIE", "CLASFISC", "PRODUTO", "PAISES"})
        cx.executar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    insere(cx, QStringLiteral("FILIAIS"),
           {{QStringLiteral("CODEMPRESA"), T("01")},
            {QStringLiteral("CGC"), T("12.345.678/0001-95")},
            {QStringLiteral("RAZAOSOCIAL"), T("POSTO EXEMPLO LTDA")},
            {QStringLiteral("NOMEEMPRESA"), T("POSTO EXEMPLO")},
            {QStringLiteral("ENDERECO"), T("AV BRASIL")},
            {QStringLiteral("NUMERO"), T("1000")},
            {QStringLiteral("BAIRRO"), T("CENTRO")},
            {QStringLiteral("CODCIDADE"), T("00001")},
            {QStringLiteral("ESTADO"), T("SP")},
            {QStringLiteral("CEP"), T("01000-000")},
            {QStringLiteral("TELEFONE"), T("(11) 3333-4444")},
            {QStringLiteral("INSCEST"), T("111.222.333.444")},
            {QStringLiteral("INSCMUNICIPAL"), T("12345")},
            {QStringLiteral("CNAE"), T("4731800")}});
    for (const auto &[cod, nome, uf, mun] :
         std::vector<std::tuple<const char *, const char *, const char *, const char *>>{
             {"00001", "SAO PAULO", "SP", "3550308"},
             {"00002", "CAMPINAS", "SP", "3509502"},
             {"00003", "RIO DE JANEIRO", "RJ", "3304557"},
             {"00004", "SANTOS", "SP", ""}})
        insere(cx, QStringLiteral("CIDADES"),
               {{QStringLiteral("CODCIDADE"), T(cod)},
                {QStringLiteral("CIDADE"), T(nome)},
                {QStringLiteral("ESTADO"), T(uf)},
                {QStringLiteral("CODMUNICIPIO"), T(mun)}});
    for (const char *uf : {"SP", "RJ"})
        insere(cx, QStringLiteral("ESTADOS"), {{QStringLiteral("ESTADO"), T(uf)}});
    insere(cx, QStringLiteral("PARANFE"),
           {{QStringLiteral("CODEMPRESA"), T("01")},
            {QStringLiteral("TIPOAMBIENTE"), T("2")},
            {QStringLiteral("CODREGTRIBUT"), T("3")}});
    for (const auto &[cod, desc, tipo, ipi] :
         std::vector<std::tuple<const char *, const char *, const char *, const char *>>{
             {"001", "VENDA", "1", "N"},
             {"002", "VENDA IPI NAO DESTACADO", "1", "S"},
             {"003", "VENDA IMPORTADOS", "A", "N"},
             {"004", "EXPORTACAO", "1", "N"},
             {"005", "TRANSFERENCIA", "1", "N"}})
        insere(cx, QStringLiteral("CDOPERC"),
               {{QStringLiteral("CODOPER"), T(cod)},
                {QStringLiteral("DESCRICAO"), T(desc)},
                {QStringLiteral("TPOPERACAO"), T(tipo)},
                {QStringLiteral("IPINFNAODESTACA"), T(ipi)}});
    insere(cx, QStringLiteral("PAISES"),
           {{QStringLiteral("CODPAIS"), T("2496")}, {QStringLiteral("NOMEPAIS"), T("ESTADOS UNIDOS")}});
    insere(cx, QStringLiteral("CFOP"),
           {{QStringLiteral("CFOP"), T("5102")},
            {QStringLiteral("DESCRICAO"), T("VENDA DE MERCADORIA ADQUIRIDA")}});
    insere(cx, QStringLiteral("CLIENTE"),
           {{QStringLiteral("CODCLIENTE"), T("00000001")},
            {QStringLiteral("NOME"), T("TRANSPORTADORA CLIENTE SA")},
            {QStringLiteral("CGCCPF"), T("98765432000198")},
            {QStringLiteral("ESTADO"), T("SP")},
            {QStringLiteral("CODCIDADE"), T("00002")},
            {QStringLiteral("CODPAIS"), T("1058")},
            {QStringLiteral("EMAIL"), T("compras@cliente.com.br")}});
    insere(cx, QStringLiteral("COMPCLIE"),
           {{QStringLiteral("CODCLIENTE"), T("00000001")},
            {QStringLiteral("ENDERECONFE"), T("RUA DAS FLORES")},
            {QStringLiteral("NUMERONFE"), T("55")}});
    insere(cx, QStringLiteral("CLASFISC"),
           {{QStringLiteral("CODCLASFIS"), T("001")}, {QStringLiteral("CODIGONCM"), T("27101932")}});
    for (int p = 10; p < 70; ++p)
        insere(cx, QStringLiteral("PRODUTO"),
               {{QStringLiteral("CODPROD"), QStringLiteral("0000%1").arg(p)},
                {QStringLiteral("DESCRICAO"), QStringLiteral("PRODUTO  DE   TESTE %1").arg(p)},
                {QStringLiteral("CODCLASFIS"), T("001")}});
}

} // namespace linhasNFe

using linhasNFe::cadastrosNFe;
using linhasNFe::insere;
using linhasNFe::itemNFe;
using linhasNFe::notaNFe;

} // namespace teste
