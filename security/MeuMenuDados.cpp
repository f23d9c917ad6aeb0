#include "MeuMenuDados.h"

namespace seguranca {

namespace {

// The keys as the columns hold them: upper case, cut to the column's width.
QString chaveUsuario(const QString &usuario)
{
    return usuario.left(10).toUpper();
}
QString chaveSistema(const QString &sistema)
{
    return sistema.left(3).toUpper();
}
QString chaveOpcao(const QString &opcao)
{
    return opcao.left(8).toUpper();
}

} // namespace

QString FLegendaSemAtalho(const QString &legenda)
{
    QString r;
    r.reserve(legenda.size());
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda[i] == QLatin1Char('&')) {
            if (i + 1 < legenda.size() && legenda[i + 1] == QLatin1Char('&'))
                r += legenda[++i];
            continue;
        }
        r += legenda[i];
    }
    return r;
}

std::vector<TFavorito> FAbreMeuMenu(db::Conexao &conexao, const QString &usuario, const QString &sistema,
                                    const QString &opcao)
{
    QString sql = QStringLiteral("SELECT OPCAOMENU, EXTENSO FROM MEUMENU WHERE USUARIO = :PUSUARIO "
                                 "AND SISTEMAC = :PSISTEMA");
    if (!opcao.isEmpty())
        sql += QStringLiteral(" AND OPCAOMENU = :POPCAO");
    sql += QStringLiteral(" ORDER BY EXTENSO");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PUSUARIO", chaveUsuario(usuario)).bind(u"PSISTEMA", chaveSistema(sistema));
    if (!opcao.isEmpty())
        cmd.bind(u"POPCAO", chaveOpcao(opcao));
    std::vector<TFavorito> r;
    for (const db::Linha &l : cmd.executar())
        r.push_back({l.texto(u"OPCAOMENU"), l.texto(u"EXTENSO")});
    return r;
}

bool FGravaMarcasMeuMenu(db::Conexao &conexao, const QString &usuario, const QString &sistema,
                         const std::vector<TMarcaOpcao> &marcas)
{
    bool alterado = false;
    for (const TMarcaOpcao &m : marcas) {
        const bool existe = !FAbreMeuMenu(conexao, usuario, sistema, m.Nome).empty();
        if (m.Marcada && !existe) {
            conexao.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) "
                                            "VALUES (:PUSUARIO, :PSISTEMA, :POPCAO, :PEXTENSO)"),
                             {{QStringLiteral("PUSUARIO"), chaveUsuario(usuario)},
                              {QStringLiteral("PSISTEMA"), chaveSistema(sistema)},
                              {QStringLiteral("POPCAO"), chaveOpcao(m.Nome)},
                              {QStringLiteral("PEXTENSO"), FLegendaSemAtalho(m.Legenda).left(60)}});
            alterado = true;
        } else if (!m.Marcada && existe) {
            conexao.executar(
                QStringLiteral("DELETE FROM MEUMENU WHERE USUARIO = :PUSUARIO AND SISTEMAC = :PSISTEMA "
                               "AND OPCAOMENU = :POPCAO"),
                {{QStringLiteral("PUSUARIO"), chaveUsuario(usuario)},
                 {QStringLiteral("PSISTEMA"), chaveSistema(sistema)},
                 {QStringLiteral("POPCAO"), chaveOpcao(m.Nome)}});
            alterado = true;
        }
    }
    return alterado;
}

} // namespace seguranca
