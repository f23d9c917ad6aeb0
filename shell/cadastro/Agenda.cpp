#include "shell/cadastro/Agenda.h"

#include "shell/texto/Funcoes.h"

#include <QLocale>
#include <map>

namespace shell {

DiaEscolhidoAgenda &diaAgenda()
{
    static DiaEscolhidoAgenda d;
    return d;
}

QString FTituloAgenda(const QDate &dia, const QString &usuario)
{
    return QStringLiteral("Agenda do dia %1 de %2 de %3 do Usuário %4")
        .arg(dia.day())
        .arg(FNomeMes(dia.month()))
        .arg(dia.year())
        .arg(usuario);
}

namespace {

const QString selecaoDia = QStringLiteral("Select Usuario, DataAgen, Hora, Obrigacao\nFrom Agenda\n"
                                          "Where (Usuario = :PUsuario) And (DataAgen = :PData)");

} // namespace

PaginaAgenda TAgendaDao::carrega(const QString &usuario, const QDate &dia) const
{
    PaginaAgenda p;
    for (const db::Linha &l : m_conexao.consultar(
             selecaoDia, {{QStringLiteral("PUsuario"), usuario}, {QStringLiteral("PData"), dia}})) {
        const int h = int(l.inteiro(u"HORA"));
        if (h == HoraLembrete)
            p.lembrete = l.texto(u"OBRIGACAO");
        else if (h >= PrimeiraHoraAgenda && h <= UltimaHoraAgenda)
            p.hora(h) = l.texto(u"OBRIGACAO");
    }
    return p;
}

void TAgendaDao::grava(const QString &usuario, const QDate &dia, const PaginaAgenda &pagina)
{
    std::map<int, QString> gravadas;
    for (const db::Linha &l : m_conexao.consultar(
             selecaoDia, {{QStringLiteral("PUsuario"), usuario}, {QStringLiteral("PData"), dia}}))
        gravadas[int(l.inteiro(u"HORA"))] = l.texto(u"OBRIGACAO");

    auto slot = [&](int hora, const QString &texto) {
        const db::ListaParametros p{{QStringLiteral("PUSUARIO"), usuario},
                                    {QStringLiteral("PDATA"), dia},
                                    {QStringLiteral("PHORA"), std::int64_t(hora)},
                                    {QStringLiteral("POBRIGACAO"), texto}};
        const bool existe = gravadas.count(hora) > 0;
        if (existe && !texto.isEmpty())
            m_conexao.executar(
                QStringLiteral("UPDATE AGENDA SET OBRIGACAO = :POBRIGACAO WHERE USUARIO = :PUSUARIO "
                               "AND DATAAGEN = :PDATA AND HORA = :PHORA"),
                p);
        else if (existe)
            m_conexao.executar(
                QStringLiteral("DELETE FROM AGENDA WHERE USUARIO = :PUSUARIO AND DATAAGEN = :PDATA "
                               "AND HORA = :PHORA"),
                {{QStringLiteral("PUSUARIO"), usuario},
                 {QStringLiteral("PDATA"), dia},
                 {QStringLiteral("PHORA"), std::int64_t(hora)}});
        else if (!texto.isEmpty())
            m_conexao.executar(QStringLiteral("INSERT INTO AGENDA (USUARIO, DATAAGEN, HORA, OBRIGACAO) "
                                              "VALUES (:PUSUARIO, :PDATA, :PHORA, :POBRIGACAO)"),
                               p);
    };
    // Hour 21 has no line on the page: a stored row of it goes away.
    for (int h = PrimeiraHoraAgenda; h <= UltimaHoraAgenda + 1; ++h)
        slot(h, h <= UltimaHoraAgenda ? pagina.hora(h) : QString());
    slot(HoraLembrete, pagina.lembrete.left(TamanhoLembrete));
}

std::vector<TAgendaDao::Linha> TAgendaDao::periodo(const QString &usuario, const QDate &inicio,
                                                   const QDate &fim, const std::vector<int> &horas) const
{
    // The hour list is the program's own numbers; the user and the dates are bound.
    QStringList lista{QString::number(HoraLembrete)};
    for (int h : horas)
        lista << QString::number(h);
    std::vector<Linha> r;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT * FROM AGENDA\nWHERE (USUARIO  = :PUSUARIO)\n"
                            "AND   (DATAAGEN BETWEEN :PDATAINI AND :PDATAFIM)\nAND (HORA IN (%1))\n"
                            "ORDER BY DATAAGEN, HORA")
                 .arg(lista.join(QStringLiteral(", "))),
             {{QStringLiteral("PUSUARIO"), usuario},
              {QStringLiteral("PDATAINI"), inicio},
              {QStringLiteral("PDATAFIM"), fim}}))
        r.push_back({l.data(u"DATAAGEN"), int(l.inteiro(u"HORA")), l.texto(u"OBRIGACAO")});
    return r;
}

std::vector<LinhaImpressaoAgenda> FLinhasImpressaoAgenda(const QString &usuario,
                                                         const std::vector<TAgendaDao::Linha> &linhas,
                                                         bool umDiaPorPagina)
{
    static const char *const meses[] = {"JANEIRO",  "FEVEREIRO", "MARCO",    "ABRIL",
                                        "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                        "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    std::vector<LinhaImpressaoAgenda> s;
    s.push_back({0, QStringLiteral("AGENDA"), true, QStringLiteral("ExpandidoLiga")});
    s.push_back({0, QStringLiteral("USUARIO.: ") + usuario});
    s.push_back({0, QString(), true, QStringLiteral("ExpandidoDesliga")});
    QDate anterior;
    for (const TAgendaDao::Linha &l : linhas) {
        if (l.DATAAGEN != anterior) {
            anterior = l.DATAAGEN;
            s.push_back({0, FMaiusculas(local.dayName(l.DATAAGEN.dayOfWeek(), QLocale::LongFormat)) +
                                QStringLiteral(", ") + l.DATAAGEN.toString(QStringLiteral("dd")) +
                                QStringLiteral(" DE ") + QLatin1String(meses[l.DATAAGEN.month() - 1]) +
                                QStringLiteral(" DE ") + l.DATAAGEN.toString(QStringLiteral("yyyy"))});
            s.push_back({});
        }
        if (l.HORA == HoraLembrete) {
            s.push_back({0, QStringLiteral("LEMBRETES.: ") + l.OBRIGACAO});
            s.push_back({});
            if (umDiaPorPagina)
                s.back().quebraPagina = true;
            continue;
        }
        const QString pedacos[] = {l.OBRIGACAO.mid(0, 100), l.OBRIGACAO.mid(100, 100),
                                   l.OBRIGACAO.mid(200, 50)};
        if (!pedacos[0].isEmpty()) {
            s.push_back({0, QStringLiteral("%1:00 - ").arg(l.HORA, 2, 10, QLatin1Char('0')), false});
            s.push_back({8, pedacos[0]});
        }
        for (int i = 1; i < 3; ++i)
            if (!pedacos[i].isEmpty())
                s.push_back({8, pedacos[i]});
    }
    return s;
}

QDate FPassoMes(const QDate &dia, int meses)
{
    return dia.addMonths(meses); // Qt clamps the day to the month's length
}

} // namespace shell
