#include "DescricaoEsquema.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace teste {

namespace {

bool gerado(const QString &nome)
{
    // Names Firebird makes up: they depend on how many objects were created before.
    static const QRegularExpression integ(QStringLiteral("^INTEG_[0-9]+$"));
    return nome.startsWith(QLatin1String("RDB$")) || integ.match(nome).hasMatch();
}

QString normalizaQuebras(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A source text as lines, without trailing blanks and trailing empty lines.
QStringList linhasFonte(const QString &fonte)
{
    QStringList linhas = normalizaQuebras(fonte).split(QLatin1Char('\n'));
    for (QString &l : linhas) {
        qsizetype n = l.size();
        while (n > 0 && l.at(n - 1).isSpace())
            --n;
        l.truncate(n);
    }
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// A short text (default, check, expression, message) on one line.
QString umaLinha(const QString &texto)
{
    return linhasFonte(texto).join(QLatin1String("\\n")).trimmed();
}

void acrescentaFonte(QStringList &saida, const QString &prefixo, const db::Linha &l, QStringView coluna)
{
    if (l.nulo(coluna))
        return;
    for (const QString &linha : linhasFonte(l.texto(coluna)))
        saida << prefixo + QStringLiteral(" | ") + linha;
}

int inteiroOu(const db::Linha &l, QStringView coluna, int seNulo)
{
    return l.nulo(coluna) ? seNulo : int(l.inteiro(coluna));
}

// One row of RDB$FIELDS, or the inline type of a function argument.
struct Tipo
{
    int tipo = 0;
    int subtipo = 0;
    int tamanho = 0;
    int precisao = 0;
    int escala = 0;
    int segmento = 0;
    int conjunto = -1; // character set; -1 when none
    int colacao = 0;
    bool naoNulo = false;
    QString padrao, validacao, calculo;
};

Tipo tipoDe(const db::Linha &l)
{
    Tipo t;
    t.tipo = inteiroOu(l, u"TIPO", 0);
    t.subtipo = inteiroOu(l, u"SUBTIPO", 0);
    t.tamanho = inteiroOu(l, u"TAMANHO", 0);
    t.precisao = inteiroOu(l, u"PRECISAO", 0);
    t.escala = inteiroOu(l, u"ESCALA", 0);
    t.conjunto = inteiroOu(l, u"CONJUNTO", -1);
    t.colacao = inteiroOu(l, u"COLACAO", 0);
    if (l.temColuna(u"SEGMENTO"))
        t.segmento = inteiroOu(l, u"SEGMENTO", 0);
    if (l.temColuna(u"NAONULO"))
        t.naoNulo = inteiroOu(l, u"NAONULO", 0) != 0;
    for (auto [coluna, destino] : {std::pair{u"PADRAO", &t.padrao}, std::pair{u"VALIDACAO", &t.validacao},
                                   std::pair{u"CALCULO", &t.calculo}})
        if (l.temColuna(coluna) && !l.nulo(coluna))
            *destino = umaLinha(l.texto(coluna));
    return t;
}

class Descritor
{
public:
    explicit Descritor(db::Conexao &c) : m_c(c) {}

    QStringList descreve()
    {
        carregaCatalogos();
        dominios();
        relacoes();
        geradores();
        excecoes();
        procedimentos();
        funcoes();
        pacotes();
        gatilhos();
        return m_saida;
    }

private:
    db::Resultado consulta(const char *sql) { return m_c.consultar(QString::fromLatin1(sql)); }

    void carregaCatalogos()
    {
        m_conjuntoPadrao =
            consulta("SELECT TRIM(RDB$CHARACTER_SET_NAME) AS N FROM RDB$DATABASE").primeira().texto(u"N");
        for (const db::Linha &l :
             consulta("SELECT RDB$CHARACTER_SET_ID AS ID, TRIM(RDB$CHARACTER_SET_NAME) AS N FROM "
                      "RDB$CHARACTER_SETS"))
            m_conjuntos[int(l.inteiro(u"ID"))] = l.texto(u"N");
        for (const db::Linha &l : consulta(
                 "SELECT RDB$CHARACTER_SET_ID AS C, RDB$COLLATION_ID AS ID, TRIM(RDB$COLLATION_NAME) AS N "
                 "FROM RDB$COLLATIONS"))
            m_colacoes[{int(l.inteiro(u"C")), int(l.inteiro(u"ID"))}] = l.texto(u"N");
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$FIELD_NAME) AS NOME, RDB$FIELD_TYPE AS TIPO, RDB$FIELD_SUB_TYPE AS "
                 "SUBTIPO, "
                 "RDB$CHARACTER_LENGTH AS TAMANHO, RDB$FIELD_PRECISION AS PRECISAO, RDB$FIELD_SCALE AS "
                 "ESCALA, "
                 "RDB$SEGMENT_LENGTH AS SEGMENTO, RDB$CHARACTER_SET_ID AS CONJUNTO, RDB$COLLATION_ID AS "
                 "COLACAO, RDB$NULL_FLAG AS NAONULO, RDB$DEFAULT_SOURCE AS PADRAO, RDB$VALIDATION_SOURCE AS "
                 "VALIDACAO, RDB$COMPUTED_SOURCE AS CALCULO FROM RDB$FIELDS "
                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
            m_campos[l.texto(u"NOME")] = tipoDe(l);
        for (const db::Linha &l :
             consulta("SELECT TRIM(RDB$INDEX_NAME) AS I, TRIM(RDB$FIELD_NAME) AS C FROM RDB$INDEX_SEGMENTS "
                      "ORDER BY RDB$INDEX_NAME, RDB$FIELD_POSITION"))
            m_segmentos[l.texto(u"I")] << l.texto(u"C");
    }

    QString colacao(int conjunto, int id) const
    {
        const auto it = m_colacoes.find({conjunto, id});
        return it == m_colacoes.end() ? QStringLiteral("%1/%2").arg(conjunto).arg(id) : it->second;
    }

    QString conjunto(int id) const
    {
        const auto it = m_conjuntos.find(id);
        return it == m_conjuntos.end() ? QString::number(id) : it->second;
    }

    // The type in SQL words; the character set only when it is not the database's.
    QString textoTipo(const Tipo &t, bool comColacao) const
    {
        QString s;
        bool texto = false;
        switch (t.tipo) {
        case 7:
        case 8:
        case 16:
        case 26:
            if (t.subtipo == 1 || t.subtipo == 2 || t.escala != 0)
                s = QStringLiteral("%1(%2,%3)")
                        .arg(t.subtipo == 2 ? QLatin1String("DECIMAL") : QLatin1String("NUMERIC"))
                        .arg(t.precisao)
                        .arg(-t.escala);
            else
                s = QLatin1String(t.tipo == 7    ? "SMALLINT"
                                  : t.tipo == 8  ? "INTEGER"
                                  : t.tipo == 16 ? "BIGINT"
                                                 : "INT128");
            break;
        case 10:
            s = QStringLiteral("FLOAT");
            break;
        case 27:
            s = QStringLiteral("DOUBLE PRECISION");
            break;
        case 12:
            s = QStringLiteral("DATE");
            break;
        case 13:
            s = QStringLiteral("TIME");
            break;
        case 35:
            s = QStringLiteral("TIMESTAMP");
            break;
        case 23:
            s = QStringLiteral("BOOLEAN");
            break;
        case 24:
            s = QStringLiteral("DECFLOAT(16)");
            break;
        case 25:
            s = QStringLiteral("DECFLOAT(34)");
            break;
        case 14:
            s = QStringLiteral("CHAR(%1)").arg(t.tamanho);
            texto = true;
            break;
        case 37:
            s = QStringLiteral("VARCHAR(%1)").arg(t.tamanho);
            texto = true;
            break;
        case 40:
            s = QStringLiteral("CSTRING(%1)").arg(t.tamanho);
            texto = true;
            break;
        case 261:
            s = QStringLiteral("BLOB SUB_TYPE %1 SEGMENT SIZE %2")
                    .arg(t.subtipo == 1   ? QStringLiteral("TEXT")
                         : t.subtipo == 0 ? QStringLiteral("BINARY")
                                          : QString::number(t.subtipo))
                    .arg(t.segmento);
            texto = t.subtipo == 1;
            break;
        default:
            s = QStringLiteral("TYPE %1").arg(t.tipo);
        }
        if (texto && t.conjunto >= 0 && conjunto(t.conjunto) != m_conjuntoPadrao)
            s += QStringLiteral(" CHARACTER SET ") + conjunto(t.conjunto);
        if (texto && comColacao && t.colacao != 0)
            s += QStringLiteral(" COLLATE ") + colacao(t.conjunto, t.colacao);
        return s;
    }

    // A column or parameter: its domain by name, or the type Firebird keeps under a made-up name.
    // Nullability and default of the column itself; those of a domain belong to its own line.
    QString textoColuna(const db::Linha &l) const
    {
        const QString origem = l.texto(u"ORIGEM");
        const auto it = m_campos.find(origem);
        const bool proprio = gerado(origem) && it != m_campos.end();
        const int mecanismo = l.temColuna(u"MECANISMO") ? inteiroOu(l, u"MECANISMO", 0) : 0;
        QString s;
        if (mecanismo == 1) // TYPE OF
            s = l.nulo(u"RELACAO")
                    ? QStringLiteral("TYPE OF ") + origem
                    : QStringLiteral("TYPE OF COLUMN %1.%2").arg(l.texto(u"RELACAO"), l.texto(u"CAMPOTIPO"));
        else if (proprio)
            s = textoTipo(it->second, false);
        else
            s = origem;
        if (proprio && !it->second.calculo.isEmpty())
            s += QStringLiteral(" COMPUTED BY ") + it->second.calculo;
        if (!l.nulo(u"COLACAO") && it != m_campos.end()) {
            const int id = int(l.inteiro(u"COLACAO"));
            if (id != 0 && (proprio || id != it->second.colacao))
                s += QStringLiteral(" COLLATE ") + colacao(it->second.conjunto, id);
        } else if (proprio && it->second.colacao != 0) {
            s += QStringLiteral(" COLLATE ") + colacao(it->second.conjunto, it->second.colacao);
        }
        QString padrao = l.nulo(u"PADRAO") ? QString() : umaLinha(l.texto(u"PADRAO"));
        if (padrao.isEmpty() && proprio)
            padrao = it->second.padrao;
        if (!padrao.isEmpty())
            s += QLatin1Char(' ') + padrao;
        if (inteiroOu(l, u"NAONULO", 0) != 0 || (proprio && it->second.naoNulo))
            s += QStringLiteral(" NOT NULL");
        if (l.temColuna(u"IDENTIDADE") && !l.nulo(u"IDENTIDADE"))
            s += QStringLiteral(" IDENTITY");
        return s;
    }

    void dominios()
    {
        for (const auto &[nome, t] : m_campos) {
            if (gerado(nome))
                continue;
            QString s = QStringLiteral("DOMAIN %1 %2").arg(nome, textoTipo(t, true));
            if (!t.calculo.isEmpty())
                s += QStringLiteral(" COMPUTED BY ") + t.calculo;
            if (!t.padrao.isEmpty())
                s += QLatin1Char(' ') + t.padrao;
            if (t.naoNulo)
                s += QStringLiteral(" NOT NULL");
            if (!t.validacao.isEmpty())
                s += QLatin1Char(' ') + t.validacao;
            m_saida << s;
        }
    }

    QString colunasDoIndice(const QString &indice) const
    {
        const auto it = m_segmentos.find(indice);
        return QLatin1Char('(') +
               (it == m_segmentos.end() ? QString() : it->second.join(QStringLiteral(", "))) +
               QLatin1Char(')');
    }

    void relacoes()
    {
        std::map<QString, QStringList> colunas, restricoes, indices;

        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RF.RDB$RELATION_NAME) AS TABELA, TRIM(RF.RDB$FIELD_NAME) AS CAMPO, "
                 "TRIM(RF.RDB$FIELD_SOURCE) AS ORIGEM, RF.RDB$NULL_FLAG AS NAONULO, RF.RDB$DEFAULT_SOURCE AS "
                 "PADRAO, RF.RDB$COLLATION_ID AS COLACAO, RF.RDB$IDENTITY_TYPE AS IDENTIDADE "
                 "FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
                 "RF.RDB$RELATION_NAME "
                 "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"))
            colunas[l.texto(u"TABELA")]
                << QStringLiteral("COLUMN %1 %2").arg(l.texto(u"CAMPO"), textoColuna(l));

        // Keys and checks by their table and columns; a name only when someone chose it.
        std::map<QString, std::pair<QString, QString>> unicas; // constraint -> table, index
        std::map<QString, QString> verificacoes;               // constraint -> check source
        for (const db::Linha &l :
             consulta("SELECT TRIM(CC.RDB$CONSTRAINT_NAME) AS NOME, T.RDB$TRIGGER_SOURCE AS FONTE "
                      "FROM RDB$CHECK_CONSTRAINTS CC JOIN RDB$TRIGGERS T ON T.RDB$TRIGGER_NAME = "
                      "CC.RDB$TRIGGER_NAME ORDER BY T.RDB$TRIGGER_TYPE"))
            if (!verificacoes.count(l.texto(u"NOME")))
                verificacoes[l.texto(u"NOME")] = umaLinha(l.texto(u"FONTE"));
        struct Regra
        {
            QString unica, atualiza, apaga;
        };
        std::map<QString, Regra> regras;
        for (const db::Linha &l :
             consulta("SELECT TRIM(RDB$CONSTRAINT_NAME) AS NOME, TRIM(RDB$CONST_NAME_UQ) AS UQ, "
                      "TRIM(RDB$UPDATE_RULE) AS ATUALIZA, TRIM(RDB$DELETE_RULE) AS APAGA FROM "
                      "RDB$REF_CONSTRAINTS"))
            regras[l.texto(u"NOME")] = {l.texto(u"UQ"), l.texto(u"ATUALIZA"), l.texto(u"APAGA")};
        std::map<QString, std::pair<int, int>> tipoIndice; // index -> descending, inactive
        const db::Resultado todosIndices =
            consulta("SELECT TRIM(RDB$INDEX_NAME) AS NOME, TRIM(RDB$RELATION_NAME) AS TABELA, "
                     "RDB$UNIQUE_FLAG AS UNICO, "
                     "RDB$INDEX_TYPE AS DESCENDENTE, RDB$INDEX_INACTIVE AS INATIVO, RDB$EXPRESSION_SOURCE AS "
                     "EXPRESSAO "
                     "FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
        for (const db::Linha &l : todosIndices)
            tipoIndice[l.texto(u"NOME")] = {inteiroOu(l, u"DESCENDENTE", 0), inteiroOu(l, u"INATIVO", 0)};

        std::set<QString> indicesDeRestricoes;
        const db::Resultado todasRestricoes =
            consulta("SELECT TRIM(RC.RDB$CONSTRAINT_NAME) AS NOME, TRIM(RC.RDB$CONSTRAINT_TYPE) AS TIPO, "
                     "TRIM(RC.RDB$RELATION_NAME) AS TABELA, TRIM(RC.RDB$INDEX_NAME) AS INDICE "
                     "FROM RDB$RELATION_CONSTRAINTS RC JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
                     "RC.RDB$RELATION_NAME "
                     "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0");
        for (const db::Linha &l : todasRestricoes) {
            unicas[l.texto(u"NOME")] = {l.texto(u"TABELA"), l.texto(u"INDICE")};
            if (!l.nulo(u"INDICE"))
                indicesDeRestricoes.insert(l.texto(u"INDICE"));
        }
        for (const db::Linha &l : todasRestricoes) {
            const QString nome = l.texto(u"NOME"), tipo = l.texto(u"TIPO"), indice = l.texto(u"INDICE");
            QString s;
            if (tipo == QLatin1String("PRIMARY KEY") || tipo == QLatin1String("UNIQUE") ||
                tipo == QLatin1String("FOREIGN KEY")) {
                s = tipo + QLatin1Char(' ') + colunasDoIndice(indice);
                if (tipo == QLatin1String("FOREIGN KEY")) {
                    const Regra &r = regras[nome];
                    const auto &[tabelaRef, indiceRef] = unicas[r.unica];
                    s += QStringLiteral(" REFERENCES %1 %2 ON UPDATE %3 ON DELETE %4")
                             .arg(tabelaRef, colunasDoIndice(indiceRef), r.atualiza, r.apaga);
                }
                if (tipoIndice[indice].first == 1)
                    s += QStringLiteral(" DESCENDING");
                if (tipoIndice[indice].second != 0)
                    s += QStringLiteral(" INACTIVE");
                if (!gerado(indice) && indice != nome)
                    s += QStringLiteral(" USING INDEX ") + indice;
            } else if (tipo == QLatin1String("CHECK")) {
                s = verificacoes[nome];
            } else {
                continue; // NOT NULL: told by the column
            }
            if (!gerado(nome))
                s += QStringLiteral(" CONSTRAINT ") + nome;
            restricoes[l.texto(u"TABELA")] << s;
        }

        for (const db::Linha &l : todosIndices) {
            const QString nome = l.texto(u"NOME");
            if (indicesDeRestricoes.count(nome))
                continue;
            QString s = QStringLiteral("INDEX ") + nome;
            if (inteiroOu(l, u"UNICO", 0) != 0)
                s += QStringLiteral(" UNIQUE");
            if (inteiroOu(l, u"DESCENDENTE", 0) == 1)
                s += QStringLiteral(" DESCENDING");
            s += l.nulo(u"EXPRESSAO") ? QLatin1Char(' ') + colunasDoIndice(nome)
                                      : QStringLiteral(" COMPUTED BY ") + umaLinha(l.texto(u"EXPRESSAO"));
            if (inteiroOu(l, u"INATIVO", 0) != 0)
                s += QStringLiteral(" INACTIVE");
            indices[l.texto(u"TABELA")] << s;
        }

        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$RELATION_NAME) AS NOME, RDB$RELATION_TYPE AS TIPO, RDB$VIEW_SOURCE AS "
                 "FONTE, "
                 "RDB$EXTERNAL_FILE AS EXTERNO FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                 "ORDER BY RDB$RELATION_NAME")) {
            const QString nome = l.texto(u"NOME");
            const bool visao = !l.nulo(u"FONTE");
            const QString prefixo = (visao ? QStringLiteral("VIEW ") : QStringLiteral("TABLE ")) + nome;
            QString cabecalho = prefixo;
            switch (inteiroOu(l, u"TIPO", 0)) {
            case 4:
                cabecalho += QStringLiteral(" GLOBAL TEMPORARY ON COMMIT PRESERVE ROWS");
                break;
            case 5:
                cabecalho += QStringLiteral(" GLOBAL TEMPORARY ON COMMIT DELETE ROWS");
                break;
            default:
                break;
            }
            if (!l.nulo(u"EXTERNO")) // the file's place differs from one machine to another
                cabecalho += QStringLiteral(" EXTERNAL");
            m_saida << cabecalho;
            for (auto *grupo : {&colunas, &restricoes, &indices}) {
                QStringList linhas = (*grupo)[nome];
                linhas.sort();
                for (const QString &s : linhas)
                    m_saida << prefixo + QLatin1Char(' ') + s;
            }
            if (visao)
                acrescentaFonte(m_saida, prefixo, l, u"FONTE");
        }
    }

    static bool porFilial(const QString &gerador)
    {
        static const QRegularExpression porFilial(
            QStringLiteral("^(GEN_RECEITA[0-9]{2}|GENPDV[0-9A-Z]{2})$"));
        return porFilial.match(gerador).hasMatch();
    }

    void geradores()
    {
        QStringList nomes;
        for (const db::Linha &l : consulta("SELECT TRIM(RDB$GENERATOR_NAME) AS NOME FROM RDB$GENERATORS "
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
            // Those of identity columns come with their column; a branch's own prescription and
            // pre-sale sequences follow the branches the database holds, not its steps.
            if (!gerado(l.texto(u"NOME")) && !porFilial(l.texto(u"NOME")))
                nomes << QStringLiteral("GENERATOR ") + l.texto(u"NOME");
        nomes.sort();
        m_saida << nomes;
    }

    void excecoes()
    {
        for (const db::Linha &l :
             consulta("SELECT TRIM(RDB$EXCEPTION_NAME) AS NOME, RDB$MESSAGE AS MENSAGEM FROM RDB$EXCEPTIONS "
                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$EXCEPTION_NAME")) {
            QString mensagem = umaLinha(l.texto(u"MENSAGEM"));
            mensagem.replace(QLatin1Char('\''), QLatin1String("''"));
            m_saida << QStringLiteral("EXCEPTION %1 '%2'").arg(l.texto(u"NOME"), mensagem);
        }
    }

    // Parameters in order, inputs before outputs.
    std::map<QString, QStringList> parametros()
    {
        std::map<QString, QStringList> saida;
        for (const db::Linha &l :
             consulta("SELECT TRIM(RDB$PROCEDURE_NAME) AS DONO, TRIM(RDB$PARAMETER_NAME) AS NOME, "
                      "RDB$PARAMETER_TYPE "
                      "AS SENTIDO, TRIM(RDB$FIELD_SOURCE) AS ORIGEM, RDB$NULL_FLAG AS NAONULO, "
                      "RDB$DEFAULT_SOURCE AS "
                      "PADRAO, RDB$COLLATION_ID AS COLACAO, RDB$PARAMETER_MECHANISM AS MECANISMO, "
                      "TRIM(RDB$RELATION_NAME) AS RELACAO, TRIM(RDB$FIELD_NAME) AS CAMPOTIPO "
                      "FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PACKAGE_NAME IS NULL "
                      "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                      "ORDER BY RDB$PROCEDURE_NAME, RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"))
            saida[l.texto(u"DONO")] << QStringLiteral("%1 %2 %3")
                                           .arg(l.inteiro(u"SENTIDO") == 0 ? QLatin1String("INPUT")
                                                                           : QLatin1String("OUTPUT"),
                                                l.texto(u"NOME"), textoColuna(l));
        return saida;
    }

    void procedimentos()
    {
        std::map<QString, QStringList> params = parametros();
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$PROCEDURE_NAME) AS NOME, RDB$PROCEDURE_TYPE AS TIPO, RDB$PROCEDURE_SOURCE "
                 "AS "
                 "FONTE, TRIM(RDB$ENGINE_NAME) AS MOTOR, TRIM(RDB$ENTRYPOINT) AS ENTRADA FROM RDB$PROCEDURES "
                 "WHERE RDB$PACKAGE_NAME IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                 "ORDER BY RDB$PROCEDURE_NAME")) {
            const QString prefixo = QStringLiteral("PROCEDURE ") + l.texto(u"NOME");
            QString cabecalho = prefixo;
            const int tipo = inteiroOu(l, u"TIPO", 0);
            if (tipo == 1)
                cabecalho += QStringLiteral(" SELECTABLE");
            else if (tipo == 2)
                cabecalho += QStringLiteral(" EXECUTABLE");
            if (!l.nulo(u"MOTOR"))
                cabecalho += QStringLiteral(" EXTERNAL NAME '%1' ENGINE %2")
                                 .arg(l.texto(u"ENTRADA"), l.texto(u"MOTOR"));
            m_saida << cabecalho;
            for (const QString &p : params[l.texto(u"NOME")])
                m_saida << prefixo + QLatin1Char(' ') + p;
            acrescentaFonte(m_saida, prefixo, l, u"FONTE");
        }
    }

    void funcoes()
    {
        std::map<QString, QStringList> argumentos;
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(A.RDB$FUNCTION_NAME) AS DONO, A.RDB$ARGUMENT_POSITION AS POSICAO, "
                 "TRIM(A.RDB$ARGUMENT_NAME) AS NOME, TRIM(A.RDB$FIELD_SOURCE) AS ORIGEM, A.RDB$NULL_FLAG AS "
                 "NAONULO, A.RDB$DEFAULT_SOURCE AS PADRAO, A.RDB$COLLATION_ID AS COLACAO, "
                 "A.RDB$ARGUMENT_MECHANISM AS MECANISMO, TRIM(A.RDB$RELATION_NAME) AS RELACAO, "
                 "TRIM(A.RDB$FIELD_NAME) AS CAMPOTIPO, A.RDB$FIELD_TYPE AS TIPO, A.RDB$FIELD_SUB_TYPE AS "
                 "SUBTIPO, A.RDB$CHARACTER_LENGTH AS TAMANHO, A.RDB$FIELD_PRECISION AS PRECISAO, "
                 "A.RDB$FIELD_SCALE AS ESCALA, A.RDB$CHARACTER_SET_ID AS CONJUNTO, A.RDB$MECHANISM AS "
                 "PASSAGEM, F.RDB$RETURN_ARGUMENT AS RETORNO "
                 "FROM RDB$FUNCTION_ARGUMENTS A JOIN RDB$FUNCTIONS F ON F.RDB$FUNCTION_NAME = "
                 "A.RDB$FUNCTION_NAME AND F.RDB$PACKAGE_NAME IS NOT DISTINCT FROM A.RDB$PACKAGE_NAME "
                 "WHERE A.RDB$PACKAGE_NAME IS NULL AND COALESCE(F.RDB$SYSTEM_FLAG, 0) = 0 "
                 "ORDER BY A.RDB$FUNCTION_NAME, A.RDB$ARGUMENT_POSITION")) {
            const bool retorno = l.inteiro(u"POSICAO") == inteiroOu(l, u"RETORNO", 0);
            // Legacy external functions keep their argument types inline.
            const QString tipo =
                l.nulo(u"ORIGEM")
                    ? textoTipo(tipoDe(l), false) + QStringLiteral(" BY %1").arg(inteiroOu(l, u"PASSAGEM", 0))
                    : textoColuna(l);
            argumentos[l.texto(u"DONO")]
                << (retorno ? QStringLiteral("RETURNS ") + tipo
                            : QStringLiteral("ARGUMENT %1 %2").arg(l.texto(u"NOME"), tipo));
        }
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$FUNCTION_NAME) AS NOME, RDB$FUNCTION_SOURCE AS FONTE, "
                 "TRIM(RDB$ENGINE_NAME) "
                 "AS MOTOR, TRIM(RDB$MODULE_NAME) AS MODULO, TRIM(RDB$ENTRYPOINT) AS ENTRADA, "
                 "RDB$DETERMINISTIC_FLAG AS DETERMINISTICA FROM RDB$FUNCTIONS WHERE RDB$PACKAGE_NAME IS NULL "
                 "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$FUNCTION_NAME")) {
            const QString prefixo = QStringLiteral("FUNCTION ") + l.texto(u"NOME");
            QString cabecalho = prefixo;
            if (inteiroOu(l, u"DETERMINISTICA", 0) != 0)
                cabecalho += QStringLiteral(" DETERMINISTIC");
            if (!l.nulo(u"MODULO"))
                cabecalho += QStringLiteral(" ENTRY_POINT '%1' MODULE_NAME '%2'")
                                 .arg(l.texto(u"ENTRADA"), l.texto(u"MODULO"));
            else if (!l.nulo(u"MOTOR"))
                cabecalho += QStringLiteral(" EXTERNAL NAME '%1' ENGINE %2")
                                 .arg(l.texto(u"ENTRADA"), l.texto(u"MOTOR"));
            m_saida << cabecalho;
            for (const QString &a : argumentos[l.texto(u"NOME")])
                m_saida << prefixo + QLatin1Char(' ') + a;
            acrescentaFonte(m_saida, prefixo, l, u"FONTE");
        }
    }

    void pacotes()
    {
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$PACKAGE_NAME) AS NOME, RDB$PACKAGE_HEADER_SOURCE AS CABECALHO, "
                 "RDB$PACKAGE_BODY_SOURCE AS CORPO FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                 "ORDER BY RDB$PACKAGE_NAME")) {
            const QString prefixo = QStringLiteral("PACKAGE ") + l.texto(u"NOME");
            m_saida << prefixo;
            acrescentaFonte(m_saida, prefixo + QStringLiteral(" HEADER"), l, u"CABECALHO");
            acrescentaFonte(m_saida, prefixo + QStringLiteral(" BODY"), l, u"CORPO");
        }
    }

    static QString momento(int tipo)
    {
        if ((tipo & 0x6000) == 0x2000) {
            static const char *const eventos[] = {"CONNECT", "DISCONNECT", "TRANSACTION START",
                                                  "TRANSACTION COMMIT", "TRANSACTION ROLLBACK"};
            const int e = tipo & 0x1FFF;
            return QStringLiteral("ON ") +
                   (e < 5 ? QLatin1String(eventos[e]) : QStringLiteral("DATABASE EVENT %1").arg(e));
        }
        if (tipo & 0x4000)
            return QStringLiteral("DDL TYPE %1").arg(tipo);
        // DML: the moment in the low bit of type + 1, up to three events in the next pairs.
        QStringList eventos;
        for (int vaga = 1; vaga <= 3; ++vaga) {
            const int e = ((tipo + 1) >> (vaga * 2 - 1)) & 3;
            if (e)
                eventos << QLatin1String(e == 1 ? "INSERT" : e == 2 ? "UPDATE" : "DELETE");
        }
        return QLatin1String(((tipo + 1) & 1) ? "AFTER " : "BEFORE ") + eventos.join(QStringLiteral(" OR "));
    }

    void gatilhos()
    {
        for (const db::Linha &l : consulta(
                 "SELECT TRIM(RDB$TRIGGER_NAME) AS NOME, TRIM(RDB$RELATION_NAME) AS TABELA, RDB$TRIGGER_TYPE "
                 "AS "
                 "TIPO, RDB$TRIGGER_SEQUENCE AS POSICAO, RDB$TRIGGER_INACTIVE AS INATIVO, RDB$TRIGGER_SOURCE "
                 "AS "
                 "FONTE, TRIM(RDB$ENGINE_NAME) AS MOTOR, TRIM(RDB$ENTRYPOINT) AS ENTRADA FROM RDB$TRIGGERS "
                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$TRIGGER_NAME")) {
            const QString prefixo = QStringLiteral("TRIGGER ") + l.texto(u"NOME");
            QString cabecalho =
                QStringLiteral("%1 %2 %3 POSITION %4 %5")
                    .arg(prefixo,
                         l.nulo(u"TABELA") ? QStringLiteral("DATABASE")
                                           : QStringLiteral("FOR ") + l.texto(u"TABELA"),
                         momento(int(l.inteiro(u"TIPO"))))
                    .arg(inteiroOu(l, u"POSICAO", 0))
                    .arg(inteiroOu(l, u"INATIVO", 0) ? QLatin1String("INACTIVE") : QLatin1String("ACTIVE"));
            if (!l.nulo(u"MOTOR"))
                cabecalho += QStringLiteral(" EXTERNAL NAME '%1' ENGINE %2")
                                 .arg(l.texto(u"ENTRADA"), l.texto(u"MOTOR"));
            m_saida << cabecalho;
            acrescentaFonte(m_saida, prefixo, l, u"FONTE");
        }
    }

    db::Conexao &m_c;
    QStringList m_saida;
    QString m_conjuntoPadrao;
    std::map<int, QString> m_conjuntos;
    std::map<std::pair<int, int>, QString> m_colacoes;
    std::map<QString, Tipo> m_campos;
    std::map<QString, QStringList> m_segmentos;
};

// One line of an edit script: ' ' in both, '-' only in the expected, '+' only in the current.
struct Passo
{
    char op;
    int a, b; // line indexes (the one that does not apply is the position reached)
};

// Myers' shortest edit script over the part between the common head and tail. Gives up past
// limiteD edits (the caller then lists the whole middle as replaced).
bool scriptMyers(const QStringList &a, int a0, int n, const QStringList &b, int b0, int m, int limiteD,
                 std::vector<Passo> &saida)
{
    const int maximo = std::min(n + m, limiteD);
    std::vector<int> v(std::size_t(2 * maximo + 3), 0);
    const int deslocamento = maximo + 1;
    std::vector<std::vector<int>> rastro; // v over [-d, d] at the start of round d
    for (int d = 0; d <= maximo; ++d) {
        rastro.emplace_back(v.begin() + (deslocamento - d), v.begin() + (deslocamento + d + 1));
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d ||
                     (k != d && v[std::size_t(deslocamento + k - 1)] < v[std::size_t(deslocamento + k + 1)]))
                        ? v[std::size_t(deslocamento + k + 1)]
                        : v[std::size_t(deslocamento + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && a[a0 + x] == b[b0 + y]) {
                ++x;
                ++y;
            }
            v[std::size_t(deslocamento + k)] = x;
            if (x >= n && y >= m) {
                std::vector<Passo> inverso;
                for (int dd = d; dd > 0; --dd) {
                    const std::vector<int> &vv = rastro[std::size_t(dd)];
                    const auto em = [&](int kk) { return vv[std::size_t(kk + dd)]; };
                    const int kk = x - y;
                    const int anterior =
                        (kk == -dd || (kk != dd && em(kk - 1) < em(kk + 1))) ? kk + 1 : kk - 1;
                    const int xa = em(anterior), ya = xa - anterior;
                    while (x > xa && y > ya) {
                        --x;
                        --y;
                        inverso.push_back({' ', a0 + x, b0 + y});
                    }
                    if (x == xa)
                        inverso.push_back({'+', a0 + x, b0 + (--y)});
                    else
                        inverso.push_back({'-', a0 + (--x), b0 + y});
                }
                while (x > 0 && y > 0) {
                    --x;
                    --y;
                    inverso.push_back({' ', a0 + x, b0 + y});
                }
                saida.insert(saida.end(), inverso.rbegin(), inverso.rend());
                return true;
            }
        }
    }
    return false;
}

} // namespace

QStringList descricaoEsquema(db::Conexao &conexao)
{
    return Descritor(conexao).descreve();
}

QString textoDescricao(const QStringList &linhas)
{
    QString t;
    for (const QString &l : linhas)
        t += l + QLatin1Char('\n');
    return t;
}

QStringList linhasDescricao(const QString &texto)
{
    QStringList linhas = normalizaQuebras(texto).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString diferencaDescricoes(const QStringList &esperado, const QStringList &atual, int maxLinhas)
{
    if (esperado == atual)
        return {};
    const int n = int(esperado.size()), m = int(atual.size());
    int inicio = 0;
    while (inicio < n && inicio < m && esperado[inicio] == atual[inicio])
        ++inicio;
    int fim = 0;
    while (fim < n - inicio && fim < m - inicio && esperado[n - 1 - fim] == atual[m - 1 - fim])
        ++fim;

    std::vector<Passo> script;
    for (int i = 0; i < inicio; ++i)
        script.push_back({' ', i, i});
    if (!scriptMyers(esperado, inicio, n - inicio - fim, atual, inicio, m - inicio - fim, 2000, script)) {
        for (int i = inicio; i < n - fim; ++i)
            script.push_back({'-', i, inicio});
        for (int j = inicio; j < m - fim; ++j)
            script.push_back({'+', n - fim, j});
    }
    for (int i = 0; i < fim; ++i)
        script.push_back({' ', n - fim + i, m - fim + i});

    // Hunks: the changes with three lines of context, close ones merged.
    constexpr int contexto = 3;
    QStringList saida{QStringLiteral("--- esperado"), QStringLiteral("+++ atual")};
    int diferentes = 0, mostradas = 0;
    for (const Passo &p : script)
        diferentes += p.op != ' ';
    const int total = int(script.size());
    int i = 0;
    while (i < total) {
        if (script[std::size_t(i)].op == ' ') {
            ++i;
            continue;
        }
        const int comeco = std::max(0, i - contexto);
        int termino = i; // one past the last change of the hunk
        for (int j = i; j < total; ++j) {
            if (script[std::size_t(j)].op != ' ')
                termino = j + 1;
            else if (j - termino >= 2 * contexto)
                break;
        }
        const int ate = std::min(total, termino + contexto);
        int na = 0, nb = 0;
        for (int j = comeco; j < ate; ++j) {
            na += script[std::size_t(j)].op != '+';
            nb += script[std::size_t(j)].op != '-';
        }
        const Passo &primeiro = script[std::size_t(comeco)];
        saida
            << QStringLiteral("@@ -%1,%2 +%3,%4 @@").arg(primeiro.a + 1).arg(na).arg(primeiro.b + 1).arg(nb);
        for (int j = comeco; j < ate; ++j) {
            if (int(saida.size()) >= maxLinhas) {
                saida << QStringLiteral("... (%1 linhas diferentes ao todo, %2 mostradas)")
                             .arg(diferentes)
                             .arg(mostradas);
                return saida.join(QLatin1Char('\n'));
            }
            const Passo &p = script[std::size_t(j)];
            mostradas += p.op != ' ';
            saida << QLatin1Char(p.op) + (p.op == '+' ? atual[p.b] : esperado[p.a]);
        }
        i = ate;
    }
    return saida.join(QLatin1Char('\n'));
}

} // namespace teste
