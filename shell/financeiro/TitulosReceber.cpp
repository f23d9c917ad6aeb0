#include "shell/financeiro/TitulosReceber.h"

#include "shell/db/Conexao.h"

#include <utility>
#include <vector>

namespace shell {

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

void PExcluiTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave)
{
    escopo.conexao().executar(
        S("DELETE FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
          "AND CODDOCTO = :D"),
        {{S("E"), chave.codEmpresa},
         {S("C"), chave.codCliente},
         {S("T"), chave.tipoDocto},
         {S("D"), chave.codDocto}});
}

void PGravaBoletaTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const QString &codBanco,
                        const QString &codCart, const QString &nossoNumero)
{
    std::vector<std::pair<QString, db::Valor>> par = {
        {S("PCODBANCO"), codBanco},           {S("PCODCART"), codCart},
        {S("PCODEMPRESA"), chave.codEmpresa}, {S("PCODCLIENTE"), chave.codCliente},
        {S("PTIPODOCTO"), chave.tipoDocto},   {S("PCODDOCTO"), chave.codDocto},
    };
    QString sql = S("UPDATE DOCUREC SET CODBANCO = :PCODBANCO, CODCART = :PCODCART");
    if (!nossoNumero.isEmpty()) {
        sql += S(", NOSSONUMERO = :PNOSSONUMERO");
        par.push_back({S("PNOSSONUMERO"), nossoNumero});
    }
    sql += S(" WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = :PTIPODOCTO AND "
             "CODDOCTO = :PCODDOCTO");
    auto comando = escopo.conexao().preparar(sql);
    for (const auto &[nome, valor] : par)
        comando.bind(nome, valor);
    comando.executar();
}

void PSomaDevolucaoTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const Decimal &valor,
                          const QString &situacao)
{
    escopo.conexao().executar(
        S("UPDATE DOCUREC SET VALORDEVOL = COALESCE(VALORDEVOL, 0) + :V, SITUACAO = :SIT WHERE "
          "CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T AND CODDOCTO = :D"),
        {{S("V"), valor},
         {S("SIT"), situacao},
         {S("E"), chave.codEmpresa},
         {S("C"), chave.codCliente},
         {S("T"), chave.tipoDocto},
         {S("D"), chave.codDocto}});
}

void PTituloDaNotaServico(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const QString &numNf,
                          const QString &numDocOrig, const QDate &dataEmissao, const Decimal &valor)
{
    escopo.conexao().executar(
        S("UPDATE DOCUREC SET CODDOCTO = :N, TIPODOCTO = 'NF', NUMDOCORIG = :O, DT_EMISSAO = :DT, "
          "VALORVENDA = :V, VALORDOCTO = :V WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T AND "
          "CODDOCTO = :D"),
        {{S("E"), chave.codEmpresa},
         {S("C"), chave.codCliente},
         {S("T"), chave.tipoDocto},
         {S("D"), chave.codDocto},
         {S("N"), numNf},
         {S("O"), numDocOrig},
         {S("DT"), dataEmissao},
         {S("V"), valor}});
}

void PRenomeiaTitulosNota(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                          const QString &codCliente, const QString &codPedido, const QString &numNF)
{
    db::Conexao &conexao = escopo.conexao();
    const QString novo =
        S("TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || SUBSTRING(CODDOCTO FROM 9 FOR 15)");
    const QString deles = S(" WHERE TIPODOCTO = 'AV' AND SUBSTRING(CODDOCTO FROM 1 FOR 8) = :PCODPEDIDO AND "
                            "CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE");
    const QString semBanco =
        S(" AND NOT EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = X.CODEMPRESA AND "
          "D.CODCLIENTE = X.CODCLIENTE AND D.TIPODOCTO = X.TIPODOCTO AND D.CODDOCTO = "
          "X.CODDOCTO AND D.CODBANCO <> '9999')");
    for (const char *tabela : {"MOVIREC", "DOCURECPLU", "DOCUPAGPLU"})
        conexao.executar(S("UPDATE %1 X SET ").arg(QString::fromLatin1(tabela)) + novo + deles + semBanco,
                         {{S("PNUMNF"), numNF},
                          {S("PCODPEDIDO"), codPedido},
                          {S("PCODEMPRESA"), codEmpresa},
                          {S("PCODCLIENTE"), codCliente}});
    conexao.executar(S("UPDATE DOCUREC SET ") + novo + deles + S(" AND CODBANCO = '9999'"),
                     {{S("PNUMNF"), numNF},
                      {S("PCODPEDIDO"), codPedido},
                      {S("PCODEMPRESA"), codEmpresa},
                      {S("PCODCLIENTE"), codCliente}});
}

} // namespace shell
