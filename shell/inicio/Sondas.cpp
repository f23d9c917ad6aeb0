#include "shell/inicio/Sondas.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Validacao.h"

#include <vector>

namespace shell {

namespace {

QDate dataDeTexto(const QString &s)
{
    return QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The module probes: the table with CODEMPRESA, then the branch's TIPOAMBIENTE.
bool usaModulo(db::Conexao &c, const QString &tabela, const QString &codEmpresa)
{
    if (!FExisteTabela(c, tabela) || !FExisteCampo(c, tabela, QStringLiteral("CODEMPRESA")))
        return false;
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT TIPOAMBIENTE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA").arg(tabela),
                    {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return !r.vazio() && !r.primeira().nulo(u"TIPOAMBIENTE") &&
           !r.primeira().texto(u"TIPOAMBIENTE").isEmpty();
}

} // namespace

bool FTurnoContemMomento(const QDate &dtMovimento, const QTime &hrAbertura, const QDate &dtTermino,
                         const QTime &hrTermino, const QDate &d, const QTime &momento)
{
    // Shift times are whole seconds ("hh:mm:ss"): the clock's milliseconds would leave out the
    // last second of a period (14:00:00.4 after a shift ending 14:00:00, 23:59:59.4 over midnight).
    const QTime h(momento.hour(), momento.minute(), momento.second());
    if (d < dtMovimento || d > dtTermino)
        return false;
    if (dtTermino == dtMovimento)
        return hrAbertura <= h && h <= hrTermino;
    if (d == dtMovimento)
        return hrAbertura <= h && h <= QTime(23, 59, 59);
    if (d == dtTermino)
        return QTime(0, 0) <= h && h <= hrTermino;
    return true;
}

bool FAbreMvTurno(db::Conexao &conexao, db::Resultado &mvTurno, const FiltroMvTurno &f)
{
    QString sql = QStringLiteral("SELECT MVTURNO.*, TURNOS.DESCRICAO, VENDEND.NOME FROM MVTURNO "
                                 "LEFT JOIN TURNOS ON (TURNOS.CODTURNO = MVTURNO.CODTURNO) "
                                 "LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = MVTURNO.CODVENDEDOR)");
    std::vector<std::pair<QString, db::Valor>> parametros;
    const auto condicao = [&](const QString &coluna, const QString &parametro, db::Valor valor) {
        sql += (parametros.empty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
               QStringLiteral("MVTURNO.%1 = :%2").arg(coluna, parametro);
        parametros.emplace_back(parametro, std::move(valor));
    };
    const auto texto = [&](const QString &valor, const char *coluna) {
        if (!valor.isEmpty())
            condicao(QLatin1String(coluna), QStringLiteral("P") + QLatin1String(coluna), valor);
    };
    const auto data = [&](const QString &valor, const char *coluna) {
        if (FDataValida(valor))
            condicao(QLatin1String(coluna), QStringLiteral("P") + QLatin1String(coluna), dataDeTexto(valor));
    };
    texto(f.CodEmpresa, "CODEMPRESA");
    data(f.DtMovimento, "DTMOVIMENTO");
    texto(f.CodTurno, "CODTURNO");
    texto(f.CodVendedor, "CODVENDEDOR");
    data(f.DtFechamento, "DTFECHAMENTO");
    texto(f.HrFechamento, "HRFECHAMENTO");
    texto(f.Status, "STATUS");
    texto(f.Controle, "CONTROLE");
    sql += QStringLiteral(" ORDER BY MVTURNO.CODVENDEDOR");

    auto comando = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        comando.bind(nome, valor);
    mvTurno = comando.executar();
    return !mvTurno.vazio();
}

TurnoAberto FVerificaTurnoAberto(db::Conexao &conexao, const QString &codEmpresa, const QString &codVendedor,
                                 const QDate &data, const QTime &hora)
{
    TurnoAberto g;
    FiltroMvTurno f;
    f.CodEmpresa = codEmpresa;
    f.CodVendedor = codVendedor;
    f.Status = QStringLiteral("N");
    db::Resultado turnos;
    FAbreMvTurno(conexao, turnos, f);
    for (const db::Linha &t : turnos) {
        if (t.nulo(u"DTTERMINO") || t.nulo(u"HRTERMINO"))
            continue;
        const QTime abertura = t.nulo(u"HRABERTURA") ? QTime(0, 0) : t.hora(u"HRABERTURA");
        if (!FTurnoContemMomento(t.data(u"DTMOVIMENTO"), abertura, t.data(u"DTTERMINO"), t.hora(u"HRTERMINO"),
                                 data, hora))
            continue;
        g.CodTurno = t.texto(u"CODTURNO");
        g.Descricao = QStringLiteral("( TURNO: ") + g.CodTurno + QStringLiteral(" - ") +
                      t.texto(u"DESCRICAO") + QStringLiteral("   ") +
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" )");
        g.Controle = t.texto(u"CONTROLE");
        return g;
    }
    g.recusa = Recusa::de(QStringLiteral("Não há turno aberto para este usuário!"))
                   .comTitulo(QStringLiteral("Aviso"));
    return g;
}

qint64 FProximoNossoNumero(db::Conexao &conexao)
{
    return conexao.consultar(QStringLiteral("SELECT GEN_ID(G_NOSSONUMERO, 1) NOSSONUMERO FROM RDB$DATABASE"))
        .primeira()
        .inteiro(u"NOSSONUMERO");
}

bool FUsaNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    return usaModulo(conexao, QStringLiteral("PARANFE"), codEmpresa);
}

bool FUsaNFSe(db::Conexao &conexao, const QString &codEmpresa)
{
    return usaModulo(conexao, QStringLiteral("PARANFSE"), codEmpresa);
}

bool FUtilizaREDF(db::Conexao &conexao, const QString &codEmpresa)
{
    if (!FExisteCampo(conexao, QStringLiteral("PARANF"), QStringLiteral("UTILIZAREDF")))
        return false;
    const db::Resultado p = conexao.consultar(QStringLiteral("SELECT UTILIZAREDF FROM PARANF"));
    if (p.vazio() || p.primeira().texto(u"UTILIZAREDF") != QLatin1String("S"))
        return false;
    const db::Resultado f =
        conexao.consultar(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return !f.vazio() && f.primeira().texto(u"ESTADO").trimmed() == QLatin1String("SP");
}

void FTextoEntre(const QString &inicio, const QString &fim, const QString &texto, QString &resultado)
{
    const qsizetype i = texto.indexOf(inicio);
    const qsizetype j = texto.indexOf(fim);
    if (i < 0 || j < 0)
        return;
    const qsizetype comeco = i + inicio.size();
    resultado = j >= comeco ? texto.mid(comeco, j - comeco).trimmed() : QString();
}

void FNomeCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa, QString &nome)
{
    if (!FExisteTabela(conexao, QStringLiteral("NFECERT")))
        return;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (!r.vazio())
        FTextoEntre(QStringLiteral("nomeCertificado="), QStringLiteral("nomeCSP="),
                    r.primeira().texto(u"TEXTOCERTIFICADO"), nome);
}

void FIdOrdemServico(db::Conexao &conexao, const QString &tipoPedido, const QString &codPedido,
                     const QString &codCliente, const QString &codEmpresa, QString &idOS)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT C.IDOS_OSCABECALHO FROM OS_OSCABECALHO C "
                       "JOIN OS_OSENCERRAMENTO E ON (E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO) "
                       "WHERE C.TIPOPEDIDO = :PTIPOPEDIDO AND E.CODPEDIDO = :PCODPEDIDO "
                       "AND C.CODCLIENTE = :PCODCLIENTE AND C.CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PTIPOPEDIDO"), tipoPedido},
         {QStringLiteral("PCODPEDIDO"), codPedido},
         {QStringLiteral("PCODCLIENTE"), codCliente},
         {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    idOS = r.vazio() ? QString() : r.primeira().texto(u"IDOS_OSCABECALHO");
}

Decimal FAliquotaISSProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT L.ALIQUOTAISS FROM PRODUTODETALHE P "
                                         "JOIN LISTASERVICOSNFSE L ON (L.CODIGOATIVIDADE = P.CODIGOATIVIDADE "
                                         "AND L.CODIGOLISTASERVICO = P.CODIGOLISTASERVICO) "
                                         "WHERE P.CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"ALIQUOTAISS");
}

bool FVerificaParametrosNFe(db::Conexao &conexao, const QString &codEmpresa, QString &legenda,
                            std::vector<Aviso> &avisos)
{
    if (!FUsaNFe(conexao, codEmpresa))
        return true;
    bool ok = true;
    const db::Resultado p = conexao.consultar(
        QStringLiteral("SELECT PORTALFISCAL, VERSAOPROCDISTXML FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (p.vazio() || p.primeira().texto(u"PORTALFISCAL").trimmed().isEmpty() ||
        p.primeira().texto(u"VERSAOPROCDISTXML").trimmed().isEmpty()) {
        avisos.push_back(
            {TipoMensagem::Aviso,
             QStringLiteral("Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou "
                            "versão de distribuição do XML.\rFavor entrar em contato com a KVZ Infomática."),
             QStringLiteral("Aviso")});
        ok = false;
    }
    const db::Resultado t =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 1 TEM FROM COMPLNFE WHERE STATUS = 'T'"));
    if (!t.vazio()) {
        avisos.push_back(
            {TipoMensagem::Aviso,
             QStringLiteral("Existe NF-e em contingência que não foi transmitida.\r\nUtilize a rotina "
                            "Transmissão NF-e em Contingência no menu NF-e."),
             QStringLiteral("Atenção!")});
        legenda =
            legenda.trimmed() + QStringLiteral(" - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA");
    }
    return ok;
}

} // namespace shell
