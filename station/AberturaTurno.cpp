#include "AberturaTurno.h"

#include "GravaEmTransacao.h"
#include "TravaLinhas.h"

#include "shell/db/Erros.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"

#include <QDateTime>
#include <QRegularExpression>

namespace posto {

const char *const kMsgAberturaComMovimentos =
    "Esta abertura de turno não pode ser alterada ou excluída porque existem movimentos nela!";

namespace {

QString texto(const char *t)
{
    return QString::fromUtf8(t);
}

// The form shows these in its "Informação" box.
shell::Recusa recusa(const QString &t, const QString &campo)
{
    return shell::Recusa::de(t, campo, shell::TipoMensagem::Informacao)
        .comTitulo(QStringLiteral("Informação"));
}

// Stored times are whole seconds; so is every comparison.
QTime segundos(const QTime &h)
{
    return h.isValid() ? QTime(h.hour(), h.minute(), h.second()) : QTime(0, 0);
}

QDateTime momento(const QDate &d, const QTime &h)
{
    return QDateTime(d, segundos(h));
}

// Openings of all workstations one at a time: the inclusion checks read rows another
// workstation may be writing. The shift codes are the lock (few, and every opening names one).
void travaAberturas(db::Conexao &c)
{
    PTravaLinhas(c, QStringLiteral("SELECT CODTURNO FROM TURNOS WITH LOCK"),
                 QStringLiteral("Os turnos estão sendo abertos em outra estação.\r"
                                "Tente novamente em alguns instantes."));
}

// "Num" of a numbering procedure, as the 15 characters stored.
QString numero(db::Conexao &c, const char *procedimento)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("EXECUTE PROCEDURE %1").arg(QLatin1String(procedimento)));
    return shell::FZeroEsquerda(r.primeira().texto(u"NUM"), 15);
}

void exigeSemMovimentos(db::Conexao &c, const QString &codEmpresa, const AberturaGravada &a)
{
    if (FExistemMovimentos(c, codEmpresa, a.controles))
        throw shell::ErroNegocio(texto(kMsgAberturaComMovimentos));
}

void excluiLinhas(db::Conexao &c, const QString &codEmpresa, const AberturaGravada &a)
{
    // Checked again inside the write: a coupon may have come in since the form looked.
    exigeSemMovimentos(c, codEmpresa, a);
    c.executar(QStringLiteral("DELETE FROM MVTURNO WHERE CODEMPRESA = :PEMP AND NUMORD = :PNUMORD"),
               {{QStringLiteral("PEMP"), codEmpresa}, {QStringLiteral("PNUMORD"), a.numOrd}});
}

} // namespace

std::optional<QTime> FHoraDigitada(const QString &t)
{
    QString s = t;
    s.remove(QLatin1Char(' '));
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})(?::(\\d{0,2}))?(?::(\\d{0,2}))?$"));
    const QRegularExpressionMatch m = formato.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int seg = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (!QTime::isValid(h, min, seg))
        return std::nullopt;
    return QTime(h, min, seg);
}

shell::Recusa FConferePeriodo(const AberturaTurno &a)
{
    if (a.dtTermino < a.dtInicio)
        return recusa(posto::kMsgDataFinalMenorQueInicial, CampoAbertura::DataFim);
    if (a.dtTermino == a.dtInicio && segundos(a.hrInicio) > segundos(a.hrTermino))
        return recusa("A hora final não pode ser menor que a hora inicial!", CampoAbertura::HoraFim);
    return {};
}

AberturaGravada FAberturaDoPeriodo(db::Conexao &conexao, const QString &codEmpresa, const QDate &dtInicio,
                                   const QTime &hrInicio, const QDate &dtTermino, const QTime &hrTermino)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT NUMORD, CODTURNO, CODVENDEDOR, CONTROLE FROM MVTURNO WHERE CODEMPRESA = :PEMP "
                       "AND DTMOVIMENTO = :PDTINI AND HRABERTURA = :PHRINI AND DTTERMINO = :PDTFIM AND "
                       "HRTERMINO = :PHRFIM ORDER BY NUMORD, CONTROLE"),
        {{QStringLiteral("PEMP"), codEmpresa},
         {QStringLiteral("PDTINI"), dtInicio},
         {QStringLiteral("PHRINI"), segundos(hrInicio)},
         {QStringLiteral("PDTFIM"), dtTermino},
         {QStringLiteral("PHRFIM"), segundos(hrTermino)}});
    AberturaGravada a;
    for (const db::Linha &l : r) {
        // Rows of one opening only: the first number found.
        if (!a.vazia() && l.texto(u"NUMORD") != a.numOrd)
            continue;
        a.numOrd = l.texto(u"NUMORD");
        a.codTurno = l.texto(u"CODTURNO");
        a.vendedores << l.texto(u"CODVENDEDOR");
        a.controles << l.texto(u"CONTROLE");
    }
    return a;
}

shell::Recusa FConfereInclusao(db::Conexao &conexao, const AberturaTurno &a)
{
    if (!FAberturaDoPeriodo(conexao, a.codEmpresa, a.dtInicio, a.hrInicio, a.dtTermino, a.hrTermino).vazia())
        return recusa("Já existe um turno aberto no período digitado!", CampoAbertura::DataInicio);

    const QDateTime inicio = momento(a.dtInicio, a.hrInicio);
    const db::Resultado abertos = conexao.consultar(
        QStringLiteral("SELECT DTTERMINO, HRTERMINO FROM MVTURNO WHERE CODEMPRESA = :PEMP AND "
                       "(STATUS = 'N' OR STATUS IS NULL OR STATUS = '') AND DTTERMINO >= :PDATA AND "
                       "HRTERMINO IS NOT NULL"),
        {{QStringLiteral("PEMP"), a.codEmpresa}, {QStringLiteral("PDATA"), a.dtInicio}});
    for (const db::Linha &l : abertos)
        if (momento(l.data(u"DTTERMINO"), l.hora(u"HRTERMINO")) >= inicio)
            return recusa("Já existe um turno aberto após ou no período digitado!",
                          CampoAbertura::DataInicio);

    const db::Resultado p = conexao.consultar(QStringLiteral("SELECT FIRST 1 BLOQCAIXADIA FROM PARAPOSTO"));
    if (!p.vazio() && p.primeira().texto(u"BLOQCAIXADIA") == QLatin1String("S")) {
        QString sql = QStringLiteral(
            "SELECT FIRST 1 1 AS N FROM FECHAMC WHERE CODEMPRESA = :PEMP AND DTENCERRA = :PDATA");
        if (!a.codTurno.isEmpty())
            sql += QStringLiteral(" AND CODTURNO = :PTURNO");
        auto cmd = conexao.preparar(sql);
        cmd.bind(u"PEMP", a.codEmpresa).bind(u"PDATA", a.dtInicio);
        if (!a.codTurno.isEmpty())
            cmd.bind(u"PTURNO", a.codTurno);
        if (!cmd.executar().vazio())
            return recusa("Já existe encerramento de turno na data digitada!", CampoAbertura::Turno);
    }
    return {};
}

bool FVerificaTurnoDia(db::Conexao &conexao, const QString &codEmpresa, const QDate &dtInicio,
                       const QDate &dtTermino, const QString &codTurno, const QString &numOrdProprio)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 AS N FROM MVTURNO WHERE CODEMPRESA = :PEMP AND "
                                          "DTMOVIMENTO BETWEEN :PDTINI AND :PDTFIM AND CODTURNO = :PCODTURNO "
                                          "AND NUMORD IS DISTINCT FROM :PNUMORD"),
                           {{QStringLiteral("PEMP"), codEmpresa},
                            {QStringLiteral("PDTINI"), dtInicio},
                            {QStringLiteral("PDTFIM"), dtTermino},
                            {QStringLiteral("PCODTURNO"), codTurno},
                            {QStringLiteral("PNUMORD"),
                             numOrdProprio.isEmpty() ? db::Nulo : db::Valor(numOrdProprio)}})
                .vazio();
}

shell::Recusa FConfereTurno(db::Conexao &conexao, const AberturaTurno &a, const QString &numOrdProprio)
{
    if (a.codTurno.trimmed().isEmpty())
        return recusa(posto::kMsgTurnoMovimentoEmBranco, CampoAbertura::Turno).limpando();
    const QString codigo = shell::FZeroEsquerda(a.codTurno, 2);
    if (conexao
            .consultar(QStringLiteral("SELECT CODTURNO FROM TURNOS WHERE CODTURNO = :PCOD"),
                       {{QStringLiteral("PCOD"), codigo}})
            .vazio())
        return recusa(posto::kMsgTurnoNaoCadastrado, CampoAbertura::Turno).limpando();
    if (FVerificaTurnoDia(conexao, a.codEmpresa, a.dtInicio, a.dtTermino, codigo, numOrdProprio))
        return shell::Recusa::de(texto("Turno já está cadastrado para a data informada!"),
                                 CampoAbertura::Turno)
            .comTitulo(QStringLiteral("Atenção"))
            .limpando();
    return {};
}

QString FSqlExistemMovimentos(int controles)
{
    // Each control with the branch: ENCERRA_CONTROLE leads with it, and without it every coupon
    // was read before the answer "none".
    QStringList alternativas;
    for (int i = 0; i < controles; ++i)
        alternativas << QStringLiteral("(CODEMPRESA = :PE AND CONTROLE = :PC%1)").arg(i);
    return QStringLiteral("SELECT FIRST 1 CUPOM FROM ENCERRA WHERE ") +
           alternativas.join(QStringLiteral(" OR "));
}

bool FExistemMovimentos(db::Conexao &conexao, const QString &codEmpresa, const QStringList &controles)
{
    if (controles.isEmpty())
        return false;
    auto cmd = conexao.preparar(FSqlExistemMovimentos(int(controles.size())));
    cmd.bind(u"PE", codEmpresa);
    for (int i = 0; i < controles.size(); ++i)
        cmd.bind(QStringLiteral("PC%1").arg(i), controles[i]);
    return !cmd.executar().vazio();
}

AberturaGravada PGravaAbertura(db::Conexao &conexao, const AberturaTurno &a, const AberturaGravada *anterior)
{
    AberturaGravada gravada;
    PGravaEmTransacao(conexao, texto("Erro ao gravar a abertura do turno\rMotivo: "), [&] {
        if (a.vendedores.isEmpty())
            throw shell::ErroNegocio(posto::kMsgSemFrentista);
        travaAberturas(conexao);
        if (anterior && !anterior->vazia()) {
            excluiLinhas(conexao, a.codEmpresa, *anterior);
        } else {
            // Checked again under the lock: another workstation may have opened meanwhile.
            const shell::Recusa r = FConfereInclusao(conexao, a);
            if (!r.aceita())
                throw shell::ErroNegocio(r.texto);
        }
        if (const shell::Recusa r = FConfereTurno(conexao, a, anterior ? anterior->numOrd : QString());
            !r.aceita())
            throw shell::ErroNegocio(r.texto);
        gravada.numOrd = numero(conexao, "PNUMORDTURNO");
        gravada.codTurno = shell::FZeroEsquerda(a.codTurno, 2);
        auto insere = conexao.preparar(QStringLiteral("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, "
                                                      "CODTURNO, CODVENDEDOR, HRABERTURA, STATUS, CONTROLE, "
                                                      "DTTERMINO, HRTERMINO, NUMORD) VALUES (:PEMP, :PDTINI, "
                                                      ":PTURNO, :PVEND, :PHRINI, 'N', :PCONTROLE, "
                                                      ":PDTFIM, :PHRFIM, :PNUMORD)"));
        for (const QString &v : a.vendedores) {
            const QString controle = numero(conexao, "PCONTROLETURNO");
            insere.bind(u"PEMP", a.codEmpresa)
                .bind(u"PDTINI", a.dtInicio)
                .bind(u"PTURNO", gravada.codTurno)
                .bind(u"PVEND", shell::FZeroEsquerda(v.left(4), 4))
                .bind(u"PHRINI", segundos(a.hrInicio))
                .bind(u"PCONTROLE", controle)
                .bind(u"PDTFIM", a.dtTermino)
                .bind(u"PHRFIM", segundos(a.hrTermino))
                .bind(u"PNUMORD", gravada.numOrd);
            insere.executar();
            gravada.vendedores << shell::FZeroEsquerda(v.left(4), 4);
            gravada.controles << controle;
        }
    });
    return gravada;
}

void PExcluiAbertura(db::Conexao &conexao, const QString &codEmpresa, const AberturaGravada &abertura)
{
    PGravaEmTransacao(conexao, texto("Erro ao excluir a abertura do turno\rMotivo: "),
                      [&] { excluiLinhas(conexao, codEmpresa, abertura); });
}

} // namespace posto
