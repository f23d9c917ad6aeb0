#include "shell/cadastro/ConfPesquisa.h"

#include <QRegularExpression>
#include <algorithm>

namespace shell {

QString &TabelaPesquisa()
{
    static QString tabela;
    return tabela;
}

QStringList FCamposConfPesquisa(const QString &campos)
{
    QString resto = campos.toUpper();
    if (!resto.trimmed().isEmpty() && !resto.endsWith(QLatin1Char('#')))
        resto += QLatin1Char('#');
    QStringList nomes;
    while (!resto.isEmpty()) {
        const auto p = resto.indexOf(QLatin1Char('#'));
        if (p < 0) {
            nomes << resto.trimmed();
            break;
        }
        nomes << resto.left(p);
        resto = resto.mid(p + 1).trimmed();
    }
    return nomes;
}

QString FTextoCamposConfPesquisa(const QStringList &campos)
{
    QString s;
    for (const QString &c : campos)
        s += c + QLatin1Char('#');
    return s;
}

bool FNomeCampoValido(const QString &nome)
{
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*(\\.[A-Za-z][A-Za-z0-9_$]*)?$"));
    return re.match(nome).hasMatch();
}

std::vector<ColunaPesquisa> FMontaColunasPesquisa(const QString &tabela, const QStringList &campos,
                                                  bool comClasFis)
{
    const bool produto = tabela.toUpper() == QLatin1String("COMBOPRODUTO");
    std::vector<ColunaPesquisa> colunas;
    for (const QString &campo : campos) {
        ColunaPesquisa c{campo, campo};
        QString seguinte, tituloSeguinte;
        if (produto) {
            if (campo == QLatin1String("CODPROD"))
                c.titulo = QStringLiteral("PROD");
            else if (campo == QLatin1String("ATIVO"))
                c.titulo = QStringLiteral("AT");
            else if (campo == QLatin1String("PRODBLOQUEADO"))
                c.titulo = QStringLiteral("BL");
            else if (campo == QLatin1String("CODGRUPO"))
                seguinte = QStringLiteral("GRUPO");
            else if (campo == QLatin1String("CODSUBGRUPO"))
                seguinte = QStringLiteral("SUB_GRUPO");
            else if (campo == QLatin1String("CODLOCAL"))
                seguinte = QStringLiteral("LOCALIZACAO");
            else if (campo == QLatin1String("CODFABRIC"))
                seguinte = QStringLiteral("FABRICANTE");
            else if (campo == QLatin1String("PRINCIPALFORNEC")) {
                c.titulo = QStringLiteral("CODFORNEC");
                seguinte = QStringLiteral("FORNECEDOR");
            } else if (campo == QLatin1String("CODCLASFIS") && comClasFis) {
                c.visivel = false;
                seguinte = QStringLiteral("DESCCLASFISCAL");
                tituloSeguinte = QStringLiteral("DESC. CLAS. FISCAL");
            }
        }
        colunas.push_back(c);
        if (!seguinte.isEmpty())
            colunas.push_back({seguinte, tituloSeguinte.isEmpty() ? seguinte : tituloSeguinte});
    }
    return colunas;
}

QString FMontaSqlPesquisa(const QString &tabela, const QStringList &campos)
{
    QStringList validos;
    for (const QString &c : campos)
        if (FNomeCampoValido(c))
            validos << c;
    if (validos.isEmpty())
        return QStringLiteral("select * from ") + tabela;
    const bool cliente = tabela.toUpper() == QLatin1String("CLIENTE");
    bool cidade = false;
    QStringList itens;
    for (const QString &c : validos) {
        if (cliente && c == QLatin1String("CIDADE")) {
            itens << QStringLiteral("CIDADES.CIDADE");
            cidade = true;
        } else if (cliente) {
            itens << QStringLiteral("CLIENTE.") + c;
        } else {
            itens << c;
        }
    }
    QString sql = QStringLiteral("select\n") + itens.join(QStringLiteral(",\n")) +
                  QStringLiteral("\n\nfrom ") + tabela + QLatin1Char('\n');
    if (cidade)
        sql += QStringLiteral("\rleft join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r");
    return sql;
}

// ---------------------------------------------------------------- CONFPESQUISA

namespace {

QString chave(const QString &tabela)
{
    return tabela.toUpper().left(15);
}

} // namespace

std::optional<ConfPesquisa> TConfPesquisaDao::le(const QString &tabela) const
{
    auto r =
        m_conexao.consultar(QStringLiteral("SELECT CAMPOS, DECIMAIS, SOMENTEFILIALATIVA FROM CONFPESQUISA "
                                           "WHERE TABELA = :PTABELA"),
                            {{QStringLiteral("PTABELA"), chave(tabela)}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const QString campos = l.texto(u"CAMPOS");
    return ConfPesquisa{chave(tabela),
                        campos.trimmed().isEmpty() ? QStringList() : FCamposConfPesquisa(campos),
                        int(l.inteiro(u"DECIMAIS")), l.texto(u"SOMENTEFILIALATIVA") == QLatin1String("S")};
}

ConfPesquisa TConfPesquisaDao::garante(const QString &tabela)
{
    if (auto c = le(tabela))
        return *c;
    db::Transacao t(m_conexao);
    m_conexao.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA) VALUES (:PTABELA)"),
                       {{QStringLiteral("PTABELA"), chave(tabela)}});
    t.confirmar();
    return ConfPesquisa{chave(tabela)};
}

void TConfPesquisaDao::grava(const ConfPesquisa &c)
{
    db::Transacao t(m_conexao);
    const db::ListaParametros p{
        {QStringLiteral("PTABELA"), chave(c.tabela)},
        {QStringLiteral("PCAMPOS"), FTextoCamposConfPesquisa(c.campos)},
        {QStringLiteral("PDECIMAIS"), std::int64_t(c.decimais)},
        {QStringLiteral("PSOMENTE"), c.somenteFilialAtiva ? QStringLiteral("S") : QStringLiteral("N")},
    };
    if (m_conexao.executar(QStringLiteral("UPDATE CONFPESQUISA SET CAMPOS = :PCAMPOS, DECIMAIS = :PDECIMAIS, "
                                          "SOMENTEFILIALATIVA = :PSOMENTE WHERE TABELA = :PTABELA"),
                           p) == 0)
        m_conexao.executar(
            QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS, SOMENTEFILIALATIVA) "
                           "VALUES (:PTABELA, :PCAMPOS, :PDECIMAIS, :PSOMENTE)"),
            p);
    t.confirmar();
}

// ---------------------------------------------------------------- the form's lists

TListasConfPesq::TListasConfPesq(QStringList camposFonte, QStringList selecionados)
    : m_fonte(std::move(camposFonte)), m_selecionados(std::move(selecionados))
{
    for (QString &c : m_fonte)
        c = c.toUpper();
}

QStringList TListasConfPesq::disponiveis() const
{
    QStringList d;
    for (const QString &c : m_fonte)
        if (!m_selecionados.contains(c))
            d << c;
    if (alfabetica)
        d.sort();
    return d;
}

int TListasConfPesq::inclui(int i)
{
    QStringList d = disponiveis();
    if (d.isEmpty())
        return -1;
    if (i < 0 || i >= d.size())
        i = 0; // nothing chosen: the first item
    m_selecionados << d[i];
    return std::min(i, int(d.size()) - 2);
}

int TListasConfPesq::retira(int i)
{
    if (i < 0 || i >= m_selecionados.size())
        return m_selecionados.isEmpty() ? -1 : 0;
    m_selecionados.removeAt(i);
    return std::min(i, int(m_selecionados.size()) - 1);
}

void TListasConfPesq::incluiTodos()
{
    m_selecionados << disponiveis();
}

void TListasConfPesq::retiraTodos()
{
    m_selecionados.clear();
}

int TListasConfPesq::sobe(int i)
{
    if (i <= 0 || i >= m_selecionados.size())
        return i;
    m_selecionados.swapItemsAt(i, i - 1);
    return i - 1;
}

int TListasConfPesq::desce(int i)
{
    if (i < 0 || i >= m_selecionados.size() - 1)
        return i;
    m_selecionados.swapItemsAt(i, i + 1);
    return i + 1;
}

} // namespace shell

namespace shell {

namespace {

QString sqlFonte(const QString &k)
{
    if (k.contains(QLatin1String("PRODUTO")))
        return QStringLiteral(
            "SELECT PRODUTO.*, COMPPROD.CODEMPRESA AS EMP, COMPPROD.ESTOQUE, COMPPROD.PRECOCUSTO, "
            "COMPPROD.PRECOMEDIO, COMPPROD.ESTMINIMO, COMPPROD.ESTMAXIMO, COMPPROD.CODGRADE, "
            "COMPPROD.QUANTBLOQUEADA, COMPPROD.QUANTIDADECOMPRADA, COMPPROD.ESTOQUEDISPONIVEL AS DISPONIVEL, "
            "CADFABR.DESCRICAO AS FABRICANTE, GRUPROD.DESCRICAO AS GRUPO, SUBGRUP.DESCRICAO AS SUB_GRUPO, "
            "LOCPROD.DESCRICAO AS LOCALIZACAO, FORNECE.NOME AS FORNECEDOR, ' ' AS PR FROM PRODUTO "
            "LEFT JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD "
            "LEFT JOIN CADFABR ON CADFABR.CODFABRIC = PRODUTO.CODFABRIC "
            "LEFT JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO "
            "LEFT JOIN SUBGRUP ON SUBGRUP.CODGRUPO = PRODUTO.CODGRUPO AND SUBGRUP.CODSUBGRUPO = "
            "PRODUTO.CODSUBGRUPO "
            "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = PRODUTO.PRINCIPALFORNEC "
            "LEFT JOIN LOCPROD ON LOCPROD.CODLOCAL = PRODUTO.CODLOCAL "
            "WHERE COMPPROD.CODEMPRESA = :PCODEMPRESA");
    if (k == QLatin1String("CLIENTE") || k == QLatin1String("COMBOCLIENTE"))
        return QStringLiteral("SELECT CLIENTE.*, CIDADES.CIDADE FROM CLIENTE "
                              "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE");
    if (k.contains(QLatin1String("MATERIAIS")))
        return QStringLiteral(
            "SELECT MATERIAIS.*, COMPMATERIAL.ESTOQUE, COMPMATERIAL.PRECOCUSTO, "
            "COMPMATERIAL.QUANTBLOQUEADA, COMPMATERIAL.PRECOMEDIO, "
            "GRUPOMATERIAIS.DESCRICAO AS DESCGRUPO FROM MATERIAIS "
            "LEFT JOIN COMPMATERIAL ON COMPMATERIAL.CODMAT = MATERIAIS.CODMAT "
            "AND COMPMATERIAL.CODEMPRESA = :PCODEMPRESA "
            "LEFT JOIN GRUPOMATERIAIS ON GRUPOMATERIAIS.CODGRUPOMAT = MATERIAIS.CODGRUPOMAT");
    if (k.contains(QLatin1String("COMBOFORNECE")))
        return QStringLiteral("SELECT FORNECE.NOME, FORNECE.NOMEFANTASIA, FORNECE.BAIRRO, FORNECE.CEP, "
                              "FORNECE.CAMPOLIVRE1, FORNECE.CAMPOLIVRE2, FORNECE.CGCCPF, CIDADES.CIDADE, "
                              "TIPOFOR.DESCTIPO, FORNECE.CONTACX, FORNECE.CONTATO, FORNECE.CTCTBRED, "
                              "FORNECE.ENDERECO, FORNECE.ESTADO, FORNECE.FAX, FORNECE.FONE, FORNECE.INSCEST, "
                              "FORNECE.PESSOA_FJ, FORNECE.HOMEPAGE, FORNECE.EMAIL, FORNECE.ATIVO, "
                              "FORNECE.CODCLIENTE, FORNECE.CELULAR FROM FORNECE "
                              "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = FORNECE.CODCIDADE "
                              "LEFT JOIN TIPOFOR ON TIPOFOR.CODTIPO = FORNECE.CODTIPO");
    QString t = k;
    t.remove(QLatin1String("COMBO"));
    return FNomeCampoValido(t) ? QStringLiteral("SELECT * FROM ") + t : QString();
}

} // namespace

QStringList FCamposFontePesquisa(db::Conexao &conexao, const QString &tabela)
{
    const QString k = tabela.toUpper();
    const QString sql = sqlFonte(k);
    if (!sql.isEmpty()) {
        try {
            QStringList c = conexao.preparar(sql).colunas();
            for (QString &n : c)
                n = n.toUpper();
            return c;
        } catch (const std::exception &) {
            // A table of a later area is still missing: offer what the key's table has.
        }
    }
    QString t = k;
    t.remove(QLatin1String("COMBO"));
    QStringList c;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS N FROM "
                                          "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :PT "
                                          "ORDER BY RDB$FIELD_POSITION"),
                           {{QStringLiteral("PT"), t}}))
        c << l.texto(u"N");
    return c;
}

} // namespace shell

namespace shell {

std::optional<ConfPesquisa> FAbreConfPesquisa(db::Conexao &conexao, const QString &tabela, Recusa *aviso)
{
    try {
        auto c = TConfPesquisaDao(conexao).le(tabela);
        return c ? c : ConfPesquisa{tabela.toUpper()};
    } catch (const std::exception &e) {
        if (aviso)
            *aviso = Recusa::de(
                         QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:\r") +
                         QString::fromUtf8(e.what()) + QStringLiteral("\rEntre em contato com o suporte!"))
                         .comTitulo(QStringLiteral("Aviso"));
        return std::nullopt;
    }
}

} // namespace shell
