#include "shell/financeiro/TitulosReceber.h"

#include "shell/db/Conexao.h"
#include "shell/db/SemContagem.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>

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
        db::executarSemContagem(
            conexao, S("UPDATE %1 X SET ").arg(QString::fromLatin1(tabela)) + novo + deles + semBanco,
            {{S("PNUMNF"), numNF},
             {S("PCODPEDIDO"), codPedido},
             {S("PCODEMPRESA"), codEmpresa},
             {S("PCODCLIENTE"), codCliente}});
    db::executarSemContagem(conexao, S("UPDATE DOCUREC SET ") + novo + deles + S(" AND CODBANCO = '9999'"),
                            {{S("PNUMNF"), numNF},
                             {S("PCODPEDIDO"), codPedido},
                             {S("PCODEMPRESA"), codEmpresa},
                             {S("PCODCLIENTE"), codCliente}});
}

namespace {

QString dataHora(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toString(QStringLiteral("ddMMyyyyhhmm"));
}

db::Valor data(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

void registraLog(db::Conexao &conexao, const LancamentoPrazo &c, const QString &tabela, const QString &chave)
{
    if (!c.log)
        return;
    db::executarSemContagem(
        conexao,
        QStringLiteral("INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO) "
                       "VALUES (:PNOMETAB, :PCHAVE, :PACAO, :PUSUARIO, CURRENT_TIMESTAMP, :PHORA, :PSISTEMA, "
                       ":POBSERVACAO)"),
        {{QStringLiteral("PNOMETAB"), tabela},
         {QStringLiteral("PCHAVE"), chave},
         {QStringLiteral("PACAO"), QStringLiteral("Inclusão")},
         {QStringLiteral("PUSUARIO"), c.usuarioLog},
         {QStringLiteral("PHORA"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))},
         {QStringLiteral("PSISTEMA"), c.sistemaLog},
         {QStringLiteral("POBSERVACAO"), QString()}});
}

void gravaUm(db::Conexao &conexao, const LancamentoPrazo &c, const TituloPrazo &p)
{
    const bool liquidado = p.liquidado;
    const QString &tipoDocto = p.tipoDocto;
    const auto registra = [&](const QString &tabela, const QString &chave) {
        registraLog(conexao, c, tabela, chave);
    };
    // Kept from sale to sale: the titles are written while the sale holds its stock and counter rows.
    const QString chaveMov = c.codEmpresa + tipoDocto + p.codDocto + c.codCliente;
    for (const char *tipoMov : {"01", "04"}) {
        if (!liquidado && QLatin1String(tipoMov) == QLatin1String("04"))
            break;
        db::executarSemContagem(
            conexao,
            QStringLiteral(
                "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
                "VALORMOV, VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, CODBANCOPGTO, CODFORMAPGTO, "
                "CONTACXA, DATAHORA, NOMEBANCOPGTO, NUMDOCPGTO, SIST_MANU, USUARIO, CODOPER, CONTAPGTO, "
                "CODAGENPGTO, ESTORNADO, CODBANCOANT, CODCARTANT, CODBANCOAT, CODCARTAT) VALUES "
                "(:CODEMPRESA, :TIPODOCTO, :CODDOCTO, :CODCLIENTE, :TIPOMOV, :NUMORD, :VALORMOV, :VALORDESC, "
                ":JUROSMULTA, :DT_MOVIMENTO, :DT_VENCIMENTO, :CODBANCOPGTO, :CODFORMAPGTO, :CONTACXA, "
                ":DATAHORA, :NOMEBANCOPGTO, :NUMDOCPGTO, :SIST_MANU, :USUARIO, :CODOPER, :CONTAPGTO, "
                ":CODAGENPGTO, :ESTORNADO, :CODBANCOANT, :CODCARTANT, :CODBANCOAT, :CODCARTAT)"),
            {{QStringLiteral("CODEMPRESA"), db::Valor(c.codEmpresa)},
             {QStringLiteral("TIPODOCTO"), db::Valor(tipoDocto)},
             {QStringLiteral("CODDOCTO"), db::Valor(p.codDocto)},
             {QStringLiteral("CODCLIENTE"), db::Valor(c.codCliente)},
             {QStringLiteral("NUMORD"), db::Valor(c.numOrd)},
             {QStringLiteral("VALORMOV"), db::Valor(p.valor)},
             {QStringLiteral("VALORDESC"), db::Valor(p.valorDesc)},
             {QStringLiteral("JUROSMULTA"), db::Valor(Decimal())},
             {QStringLiteral("DT_MOVIMENTO"), db::Valor(data(c.dtMovimento))},
             {QStringLiteral("DT_VENCIMENTO"), db::Valor(data(p.vencimento))},
             {QStringLiteral("CODBANCOPGTO"), db::Valor(QString())},
             {QStringLiteral("CODFORMAPGTO"), db::Valor(c.codFormaPgto)},
             {QStringLiteral("CONTACXA"), db::Valor(c.contaCxa)},
             {QStringLiteral("DATAHORA"), db::Valor(dataHora(c.dtMovimento))},
             {QStringLiteral("NOMEBANCOPGTO"), db::Valor(QString())},
             {QStringLiteral("NUMDOCPGTO"), db::Valor(QString())},
             {QStringLiteral("SIST_MANU"), db::Valor(QStringLiteral("S"))},
             {QStringLiteral("USUARIO"), db::Valor(c.usuario)},
             {QStringLiteral("CODOPER"), db::Valor(c.codOper)},
             {QStringLiteral("CONTAPGTO"), db::Valor(QString())},
             {QStringLiteral("CODAGENPGTO"), db::Valor(QString())},
             {QStringLiteral("ESTORNADO"), db::Valor(QStringLiteral("N"))},
             {QStringLiteral("CODBANCOANT"), db::Valor(c.codBanco)},
             {QStringLiteral("CODCARTANT"), db::Valor(c.codCart)},
             {QStringLiteral("CODBANCOAT"), db::Valor(c.codBanco)},
             {QStringLiteral("CODCARTAT"), db::Valor(c.codCart)},
             {QStringLiteral("TIPOMOV"), QString::fromLatin1(tipoMov)}});
        registra(QStringLiteral("MOVIREC"), chaveMov + QLatin1String(tipoMov) + QLatin1Char('1'));
    }

    db::executarSemContagem(
        conexao,
        QStringLiteral(
            "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENDA, DT_EMISSAO, "
            "DT_VENCIMENTO, CODMOEDA, VALORVENDA, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, NOSSONUMERO, "
            "NUMORD, NUMDOCORIG, CODBANCO, CODVENDEDOR, CODCART, COMISSAO, CONTACXA, EMITIUBOLETA, "
            "SIST_MANU, SITUACAO, OBSERVACAO, CODOPER, ORDEM, TXANTECIP, DESPADIC, TIPOVINCULO, CODVINCULO, "
            "CODPLANOVINCULO, CODFORMAVINCULO, TAXARETENCAO, CODPROJ) VALUES (:CODEMPRESA, :CODCLIENTE, "
            ":TIPODOCTO, :CODDOCTO, :DT_VENDA, :DT_EMISSAO, :DT_VENCIMENTO, :CODMOEDA, :VALORVENDA, "
            ":VALORDOCTO, :VALORDESC, :VALORPAGO, :VALORDEVOL, :NOSSONUMERO, :NUMORD, :NUMDOCORIG, "
            ":CODBANCO, :CODVENDEDOR, :CODCART, :COMISSAO, :CONTACXA, :EMITIUBOLETA, :SIST_MANU, :SITUACAO, "
            ":OBSERVACAO, :CODOPER, :ORDEM, :TXANTECIP, :DESPADIC, :TIPOVINCULO, :CODVINCULO, "
            ":CODPLANOVINCULO, :CODFORMAVINCULO, :TAXARETENCAO, :CODPROJ)"),
        {{QStringLiteral("CODEMPRESA"), db::Valor(c.codEmpresa)},
         {QStringLiteral("CODCLIENTE"), db::Valor(c.codCliente)},
         {QStringLiteral("TIPODOCTO"), db::Valor(tipoDocto)},
         {QStringLiteral("CODDOCTO"), db::Valor(p.codDocto)},
         {QStringLiteral("DT_VENDA"), db::Valor(data(c.dtMovimento))},
         {QStringLiteral("DT_EMISSAO"), db::Valor(data(c.dtEmissao))},
         {QStringLiteral("DT_VENCIMENTO"), db::Valor(data(p.vencimento))},
         {QStringLiteral("CODMOEDA"), db::Valor(c.codMoeda)},
         {QStringLiteral("VALORVENDA"), db::Valor(c.valorVenda)},
         {QStringLiteral("VALORDOCTO"), db::Valor(p.valor)},
         {QStringLiteral("VALORDESC"), db::Valor(p.valorDesc)},
         {QStringLiteral("VALORPAGO"), db::Valor(liquidado ? p.valor : Decimal())},
         {QStringLiteral("VALORDEVOL"), db::Valor(Decimal())},
         {QStringLiteral("NOSSONUMERO"), db::Valor(QString())},
         {QStringLiteral("NUMORD"), db::Valor(c.numOrd)},
         {QStringLiteral("NUMDOCORIG"), db::Valor(c.numDocOrig)},
         {QStringLiteral("CODBANCO"), db::Valor(c.codBanco)},
         {QStringLiteral("CODVENDEDOR"), db::Valor(c.codVendedor)},
         {QStringLiteral("CODCART"), db::Valor(c.codCart)},
         {QStringLiteral("COMISSAO"), db::Valor(Decimal())},
         {QStringLiteral("CONTACXA"), db::Valor(c.contaCxa)},
         {QStringLiteral("EMITIUBOLETA"), db::Valor(QString())},
         {QStringLiteral("SIST_MANU"), db::Valor(QStringLiteral("S"))},
         {QStringLiteral("SITUACAO"), db::Valor(liquidado ? QStringLiteral("2") : QStringLiteral("1"))},
         {QStringLiteral("OBSERVACAO"), db::Valor(c.observacao)},
         {QStringLiteral("CODOPER"), db::Valor(c.codOper)},
         {QStringLiteral("ORDEM"), db::Valor(QStringLiteral("1"))},
         {QStringLiteral("TXANTECIP"), db::Valor(Decimal())},
         {QStringLiteral("DESPADIC"), db::Valor(Decimal())},
         {QStringLiteral("TIPOVINCULO"), db::Valor(c.tipoVinculo)},
         {QStringLiteral("CODVINCULO"), db::Valor(c.codVinculo)},
         {QStringLiteral("CODPLANOVINCULO"), db::Valor(c.codPlanoVinculo)},
         {QStringLiteral("CODFORMAVINCULO"), db::Valor(c.codFormaVinculo)},
         {QStringLiteral("TAXARETENCAO"), db::Valor(c.taxaRetencao)},
         {QStringLiteral("CODPROJ"), db::Valor(c.codProj)}});
    registra(QStringLiteral("DOCUREC"), c.codEmpresa + c.codCliente + tipoDocto + p.codDocto);
}

// The titles of gravaUm, each with its movements and log rows in the same order, in one block: a sale
// writes them while it holds its stock and counter rows, and through a server each statement is a
// round trip the other counters wait on.
void gravaVarios(db::Conexao &conexao, const LancamentoPrazo &c, const std::vector<TituloPrazo> &titulos)
{
    QStringList entradas, corpo;
    std::vector<std::pair<QString, db::Valor>> valores;
    const auto entrada = [&](const QString &nome, const char *coluna, const db::Valor &v) {
        entradas << QStringLiteral("%1 TYPE OF COLUMN %2 = :%1").arg(nome, QLatin1String(coluna));
        valores.emplace_back(nome, v);
    };
    entrada(QStringLiteral("CODEMPRESA"), "DOCUREC.CODEMPRESA", c.codEmpresa);
    entrada(QStringLiteral("CODCLIENTE"), "DOCUREC.CODCLIENTE", c.codCliente);
    entrada(QStringLiteral("NUMORD"), "DOCUREC.NUMORD", c.numOrd);
    entrada(QStringLiteral("DT_MOVIMENTO"), "MOVIREC.DT_MOVIMENTO", data(c.dtMovimento));
    entrada(QStringLiteral("DT_EMISSAO"), "DOCUREC.DT_EMISSAO", data(c.dtEmissao));
    entrada(QStringLiteral("CODFORMAPGTO"), "MOVIREC.CODFORMAPGTO", c.codFormaPgto);
    entrada(QStringLiteral("CONTACXA"), "DOCUREC.CONTACXA", c.contaCxa);
    entrada(QStringLiteral("DATAHORA"), "MOVIREC.DATAHORA", dataHora(c.dtMovimento));
    entrada(QStringLiteral("USUARIO"), "MOVIREC.USUARIO", c.usuario);
    entrada(QStringLiteral("CODOPER"), "DOCUREC.CODOPER", c.codOper);
    entrada(QStringLiteral("CODBANCO"), "DOCUREC.CODBANCO", c.codBanco);
    entrada(QStringLiteral("CODCART"), "DOCUREC.CODCART", c.codCart);
    entrada(QStringLiteral("CODMOEDA"), "DOCUREC.CODMOEDA", c.codMoeda);
    entrada(QStringLiteral("VALORVENDA"), "DOCUREC.VALORVENDA", c.valorVenda);
    entrada(QStringLiteral("NUMDOCORIG"), "DOCUREC.NUMDOCORIG", c.numDocOrig);
    entrada(QStringLiteral("CODVENDEDOR"), "DOCUREC.CODVENDEDOR", c.codVendedor);
    entrada(QStringLiteral("OBSERVACAO"), "DOCUREC.OBSERVACAO", c.observacao);
    entrada(QStringLiteral("TIPOVINCULO"), "DOCUREC.TIPOVINCULO", c.tipoVinculo);
    entrada(QStringLiteral("CODVINCULO"), "DOCUREC.CODVINCULO", c.codVinculo);
    entrada(QStringLiteral("CODPLANOVINCULO"), "DOCUREC.CODPLANOVINCULO", c.codPlanoVinculo);
    entrada(QStringLiteral("CODFORMAVINCULO"), "DOCUREC.CODFORMAVINCULO", c.codFormaVinculo);
    entrada(QStringLiteral("TAXARETENCAO"), "DOCUREC.TAXARETENCAO", c.taxaRetencao);
    entrada(QStringLiteral("CODPROJ"), "DOCUREC.CODPROJ", c.codProj);
    entrada(QStringLiteral("VAZIO"), "MOVIREC.NUMDOCPGTO", QString());
    entrada(QStringLiteral("ZERO"), "MOVIREC.JUROSMULTA", Decimal());
    if (c.log) {
        entrada(QStringLiteral("LOGACAO"), "MOVLOG.ACAO", QStringLiteral("Inclusão"));
        entrada(QStringLiteral("LOGUSUARIO"), "MOVLOG.USUARIO", c.usuarioLog);
        entrada(QStringLiteral("LOGHORA"), "MOVLOG.HORA",
                QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        entrada(QStringLiteral("LOGSISTEMA"), "MOVLOG.SISTEMA", c.sistemaLog);
    }
    int logs = 0;
    const auto log = [&](const char *tabela, const QString &chave) {
        if (!c.log)
            return;
        const QString nome = QStringLiteral("LOGCHAVE%1").arg(++logs);
        entrada(nome, "MOVLOG.CHAVE", chave);
        corpo << QStringLiteral("  INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, "
                                "OBSERVACAO) VALUES ('%1', :%2, :LOGACAO, :LOGUSUARIO, CURRENT_TIMESTAMP, "
                                ":LOGHORA, :LOGSISTEMA, :VAZIO);")
                     .arg(QLatin1String(tabela), nome);
    };
    for (std::size_t k = 0; k < titulos.size(); ++k) {
        const TituloPrazo &p = titulos[k];
        const bool liquidado = p.liquidado;
        const QString &tipoDocto = p.tipoDocto;
        const QString n = QString::number(k + 1);
        entrada(QStringLiteral("TIPODOCTO") + n, "DOCUREC.TIPODOCTO", tipoDocto);
        entrada(QStringLiteral("CODDOCTO") + n, "DOCUREC.CODDOCTO", p.codDocto);
        entrada(QStringLiteral("DT_VENCIMENTO") + n, "DOCUREC.DT_VENCIMENTO", data(p.vencimento));
        entrada(QStringLiteral("VALOR") + n, "DOCUREC.VALORDOCTO", p.valor);
        entrada(QStringLiteral("VALORDESC") + n, "DOCUREC.VALORDESC", p.valorDesc);
        entrada(QStringLiteral("VALORPAGO") + n, "DOCUREC.VALORPAGO", liquidado ? p.valor : Decimal());
        const QString chaveMov = c.codEmpresa + tipoDocto + p.codDocto + c.codCliente;
        for (const char *tipoMov : {"01", "04"}) {
            if (!liquidado && QLatin1String(tipoMov) == QLatin1String("04"))
                break;
            corpo
                << QStringLiteral(
                       "  INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
                       "VALORMOV, VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, CODBANCOPGTO, "
                       "CODFORMAPGTO, CONTACXA, DATAHORA, NOMEBANCOPGTO, NUMDOCPGTO, SIST_MANU, USUARIO, "
                       "CODOPER, CONTAPGTO, CODAGENPGTO, ESTORNADO, CODBANCOANT, CODCARTANT, CODBANCOAT, "
                       "CODCARTAT) VALUES (:CODEMPRESA, :TIPODOCTO%1, :CODDOCTO%1, :CODCLIENTE, '%2', "
                       ":NUMORD, "
                       ":VALOR%1, :VALORDESC%1, :ZERO, :DT_MOVIMENTO, :DT_VENCIMENTO%1, :VAZIO, "
                       ":CODFORMAPGTO, "
                       ":CONTACXA, :DATAHORA, :VAZIO, :VAZIO, 'S', :USUARIO, :CODOPER, :VAZIO, :VAZIO, 'N', "
                       ":CODBANCO, :CODCART, :CODBANCO, :CODCART);")
                       .arg(n, QLatin1String(tipoMov));
            log("MOVIREC", chaveMov + QLatin1String(tipoMov) + QLatin1Char('1'));
        }
        corpo
            << QStringLiteral(
                   "  INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENDA, "
                   "DT_EMISSAO, "
                   "DT_VENCIMENTO, CODMOEDA, VALORVENDA, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, "
                   "NOSSONUMERO, NUMORD, NUMDOCORIG, CODBANCO, CODVENDEDOR, CODCART, COMISSAO, CONTACXA, "
                   "EMITIUBOLETA, SIST_MANU, SITUACAO, OBSERVACAO, CODOPER, ORDEM, TXANTECIP, DESPADIC, "
                   "TIPOVINCULO, CODVINCULO, CODPLANOVINCULO, CODFORMAVINCULO, TAXARETENCAO, CODPROJ) VALUES "
                   "(:CODEMPRESA, :CODCLIENTE, :TIPODOCTO%1, :CODDOCTO%1, :DT_MOVIMENTO, :DT_EMISSAO, "
                   ":DT_VENCIMENTO%1, :CODMOEDA, :VALORVENDA, :VALOR%1, :VALORDESC%1, :VALORPAGO%1, :ZERO, "
                   ":VAZIO, :NUMORD, :NUMDOCORIG, :CODBANCO, :CODVENDEDOR, :CODCART, :ZERO, :CONTACXA, "
                   ":VAZIO, "
                   "'S', '%2', :OBSERVACAO, :CODOPER, '1', :ZERO, :ZERO, :TIPOVINCULO, :CODVINCULO, "
                   ":CODPLANOVINCULO, :CODFORMAVINCULO, :TAXARETENCAO, :CODPROJ);")
                   .arg(n, liquidado ? QStringLiteral("2") : QStringLiteral("1"));
        log("DOCUREC", c.codEmpresa + c.codCliente + tipoDocto + p.codDocto);
    }
    conexao.consultarComPresentes(QStringLiteral("EXECUTE BLOCK (") + entradas.join(QStringLiteral(", ")) +
                                      QStringLiteral(") AS\nBEGIN\n") + corpo.join(u'\n') +
                                      QStringLiteral("\nEND"),
                                  valores);
}

} // namespace

void PGravaTitulosPrazo(const db::EscopoTransacao &escopo, const LancamentoPrazo &lancamento,
                        const std::vector<TituloPrazo> &titulos)
{
    if (titulos.size() == 1)
        gravaUm(escopo.conexao(), lancamento, titulos.front());
    else if (!titulos.empty())
        gravaVarios(escopo.conexao(), lancamento, titulos);
}

} // namespace shell
