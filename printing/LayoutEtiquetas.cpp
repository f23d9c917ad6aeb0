#include "printing/LayoutEtiquetas.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <cmath>

namespace impressao {

namespace {
QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}
} // namespace

QStringList colunasDisponiveis(db::Conexao &conexao, const QString &tabela, const QString &prefixo,
                               const QStringList &excluidas)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                                         "WHERE RDB$RELATION_NAME = :PTabela ORDER BY RDB$FIELD_NAME"),
                          {{QStringLiteral("PTabela"), tabela.trimmed().toUpper()}});
    QStringList lista;
    for (const db::Linha &l : r) {
        const QString nome = l.texto(u"NOME").trimmed();
        if (!excluidas.contains(nome, Qt::CaseInsensitive))
            lista << prefixo + nome;
    }
    return lista;
}

const QStringList &tabelasEtiquetaProduto()
{
    static const QStringList t{QStringLiteral("PRODUTO"),     QStringLiteral("GRUPROD"),
                               QStringLiteral("FORNECE"),     QStringLiteral("SUBGRUP"),
                               QStringLiteral("FILIAIS"),     QStringLiteral("COMPPROD"),
                               QStringLiteral("PRECOFILIAL"), QStringLiteral("VENDEND")};
    return t;
}

bool FCampoNumerico(db::Conexao &conexao, const QString &campo)
{
    QString tabela;
    for (const QString &t : tabelasEtiquetaProduto())
        if (campo.contains(t))
            tabela = t;
    if (tabela.isEmpty())
        return false;
    const QString coluna = campo.mid(campo.indexOf(tabela) + tabela.size() + 1).trimmed();
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE AS TIPO, F.RDB$FIELD_SCALE AS ESCALA "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :PTabela AND RF.RDB$FIELD_NAME = :PColuna"),
        {{QStringLiteral("PTabela"), tabela}, {QStringLiteral("PColuna"), coluna}});
    if (r.vazio())
        return false;
    // 7 SMALLINT, 8 INTEGER, 16 BIGINT (also NUMERIC with a scale), 10 FLOAT, 27 DOUBLE.
    const int tipo = int(r.primeira().inteiro(u"TIPO"));
    return tipo == 7 || tipo == 8 || tipo == 16 || tipo == 10 || tipo == 27;
}

RecusaCodificacao FValidaCodificacao(const std::array<QString, 12> &edits)
{
    const auto recusa = [](int indice, const QString &texto) {
        RecusaCodificacao r;
        static_cast<shell::Recusa &>(r) =
            shell::Recusa::de(texto, QStringLiteral("CL%1").arg(indice)).comTitulo(QStringLiteral("Atenção"));
        return r;
    };
    bool todosBrancos = true;
    for (const QString &e : edits)
        if (!e.trimmed().isEmpty())
            todosBrancos = false;
    if (todosBrancos)
        return {};
    for (int i = 0; i < 12; ++i)
        if (edits[i].trimmed().isEmpty())
            return recusa(i, QStringLiteral("Valor Inválido.\rValor da codificação em branco."));
    QString cod;
    for (const QString &e : edits)
        cod += e.trimmed().left(1).toUpper();
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            if (cod[i] == cod[j])
                return recusa(i, QStringLiteral("Valor Inválido.\rValor repetido para a codificação."));
    RecusaCodificacao r;
    r.codificacao = cod;
    return r;
}

std::optional<TCampo> carregaConfigCampo(db::Conexao &conexao, const QString &codEtiq, const QString &campo)
{
    // No row can hold a longer name, and binding it would fail on truncation.
    if (campo.size() > 20 || codEtiq.size() > 3)
        return std::nullopt;
    const db::Resultado x = conexao.consultar(
        QStringLiteral("SELECT * FROM CONFIGETIQUETACAMPOS WHERE CODETIQ = :PCod AND CAMPO = :PCampo"),
        {{QStringLiteral("PCod"), codEtiq}, {QStringLiteral("PCampo"), campo}});
    if (x.vazio())
        return std::nullopt;
    const db::Linha &l = x.primeira();
    TCampo c;
    c.Nome = campo;
    c.Mascara = l.texto(u"MASCARA").trimmed();
    c.Alinhamento = l.texto(u"ALINHAMENTO").trimmed();
    c.Rotulo = l.texto(u"ROTULO").trimmed();
    c.Codificacao = l.texto(u"CODIFICACAO").trimmed();
    c.TamanhoFonte = l.nulo(u"TAMANHOFONTE") ? 0 : int(l.inteiro(u"TAMANHOFONTE"));
    c.EspSuperior = l.nulo(u"ESPSUPERIOR") ? 0 : l.real(u"ESPSUPERIOR");
    c.NaoQuebraLinha = l.texto(u"NAOQUEBRALINHA") == QLatin1String("S");
    c.Negrito = l.texto(u"NEGRITO") == QLatin1String("S");
    c.Italico = l.texto(u"ITALICO") == QLatin1String("S");
    return c;
}

void gravaConfigCampo(db::Conexao &conexao, const QString &codEtiq, const TCampo &c)
{
    QString alinhamento = c.Alinhamento.left(1).toUpper();
    if (alinhamento != QLatin1String("D") && alinhamento != QLatin1String("C"))
        alinhamento = QStringLiteral("E");
    db::Transacao t(conexao);
    conexao.executar(
        QStringLiteral(
            "UPDATE OR INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, MASCARA, ALINHAMENTO, "
            "TAMANHOFONTE, ROTULO, ESPSUPERIOR, NAOQUEBRALINHA, NEGRITO, ITALICO, CODIFICACAO) "
            "VALUES (:PCod, :PCampo, :PMasc, :PAlin, :PTam, :PRot, :PEsp, :PNQL, :PNeg, :PIta, :PCodif) "
            "MATCHING (CODETIQ, CAMPO)"),
        {{QStringLiteral("PCod"), codEtiq},
         {QStringLiteral("PCampo"), c.Nome},
         {QStringLiteral("PMasc"), c.Mascara},
         {QStringLiteral("PAlin"), alinhamento},
         {QStringLiteral("PTam"), c.TamanhoFonte},
         {QStringLiteral("PRot"), c.Rotulo},
         {QStringLiteral("PEsp"), Decimal::doDouble(c.EspSuperior)},
         {QStringLiteral("PNQL"), sn(c.NaoQuebraLinha)},
         {QStringLiteral("PNeg"), sn(c.Negrito)},
         {QStringLiteral("PIta"), sn(c.Italico)},
         {QStringLiteral("PCodif"), c.Codificacao.size() == 12 ? c.Codificacao : QString()}});
    t.confirmar();
}

std::vector<std::pair<QString, QString>> pesquisaEtiquetas(db::Conexao &conexao, const QString &tabela,
                                                           const QString &nome)
{
    // The typed name is a bound prefix: its own "%" or "_" are matched literally.
    const QString base = QStringLiteral("SELECT CODETIQ, NOME FROM CONFIGETIQUETA WHERE TABELA = :PTabela ");
    const db::Resultado res =
        nome.isEmpty()
            ? conexao.consultar(base + QStringLiteral("ORDER BY NOME"), {{QStringLiteral("PTabela"), tabela}})
            : conexao.consultar(
                  base + QStringLiteral("AND NOME STARTING WITH :PNome ORDER BY NOME"),
                  {{QStringLiteral("PTabela"), tabela}, {QStringLiteral("PNome"), nome.toUpper()}});
    std::vector<std::pair<QString, QString>> r;
    for (const db::Linha &l : res)
        r.emplace_back(l.texto(u"CODETIQ"), l.texto(u"NOME"));
    return r;
}

QString aplicaMascaraEdicao(const QString &mascara, const QString &valor)
{
    QString r;
    int i = 0;
    for (const QChar m : mascara) {
        if (m == QLatin1Char('#') || m == QLatin1Char('9') || m == QLatin1Char('0')) {
            r += i < valor.size() ? valor[i] : QLatin1Char('*');
            ++i;
        } else {
            r += m;
        }
    }
    return r;
}

} // namespace impressao
