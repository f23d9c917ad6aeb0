#include "printing/Etiquetas.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

namespace impressao {

namespace {

const char *const Juncoes[][2] = {
    {"GRUPROD", " Left Join GruProd On (Produto.CodGrupo = GruProd.CodGrupo) "},
    {"FORNECE", " Left Join Fornece On (Produto.PrincipalFornec = Fornece.CodFornec) "},
    {"SUBGRUP", " Left Join SubGrup On ((Produto.CodGrupo = SubGrup.CodGrupo) And   "
                "                       (Produto.CodSubGrupo = SubGrup.CodSubGrupo))"},
    {"FILIAIS", " Left Join Filiais On (Filiais.CodEmpresa = :PCodEmpresa)"},
    {"COMPPROD", " Inner Join CompProd On ((CompProd.CodEmpresa = :PCodEmpresa)      "
                 "                         And (CompProd.CodProd = Produto.CodProd)) "},
    {"PRECOFILIAL", " Left Join PrecoFilial On ((PrecoFilial.CodEmpresa = :PCodEmpresa)  "
                    "                        And (PrecoFilial.CodProd = Produto.CodProd)) "},
};

shell::Recusa recusa(const QString &t)
{
    return shell::Recusa::de(t).comTitulo(QStringLiteral("Atenção"));
}

QString vf(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

QString PMontaComando(const QStringList &campos, bool vendedor)
{
    QString c = QStringLiteral(" Select ") + campos.join(QLatin1Char(',')) + QStringLiteral(" From ") +
                (vendedor ? QStringLiteral("Vendend ") : QStringLiteral("Produto "));
    for (const auto &j : Juncoes)
        if (c.contains(QLatin1String(j[0])))
            c += QLatin1String(j[1]);
    return c;
}

QString PMontaComandoCliFor(const QStringList &campos, const QString &tabelaEtiqueta)
{
    QString c = QStringLiteral(" SELECT ") + campos.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                tabelaEtiqueta;
    if (c.contains(QLatin1String("CIDADES.")))
        c += QStringLiteral(" LEFT OUTER JOIN CIDADES ON (") + tabelaEtiqueta +
             QStringLiteral(".CODCIDADE = CIDADES.CODCIDADE) ");
    return c;
}

void insereCampoOrdenado(QStringList &impressos, const QString &campo)
{
    qsizetype i = 0;
    while (i < impressos.size() && impressos[i] < campo)
        ++i;
    impressos.insert(i, campo);
}

QStringList camposDoComando(const QString &comando)
{
    static const QRegularExpression re(QStringLiteral("^ (?:Select|SELECT) (.*?) (?:From|FROM) "
                                                      "(Produto |Vendend |CLIENTE|FORNECE)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(comando);
    if (!m.hasMatch())
        return {};
    return m.captured(1).split(QLatin1Char(','));
}

bool comandoEtiquetaValido(const QString &comando)
{
    static const QRegularExpression campo(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*$"));
    const QStringList campos = camposDoComando(comando);
    if (campos.isEmpty())
        return false;
    for (const QString &c : campos)
        if (!campo.match(c).hasMatch())
            return false;
    if (comando.startsWith(QLatin1String(" SELECT ")))
        return PMontaComandoCliFor(campos, QStringLiteral("CLIENTE")) == comando ||
               PMontaComandoCliFor(campos, QStringLiteral("FORNECE")) == comando;
    const bool vendedor = comando.contains(QLatin1String(" From Vendend "));
    return PMontaComando(campos, vendedor) == comando;
}

db::Resultado executaComandoEtiqueta(db::Conexao &conexao, const QString &comando, const QString &codEmpresa)
{
    if (!comandoEtiquetaValido(comando))
        throw shell::ErroNegocio(QStringLiteral("Comando da etiqueta inválido."));
    if (comando.contains(QLatin1String(":PCodEmpresa")))
        return conexao.consultar(comando, {{QStringLiteral("PCodEmpresa"), codEmpresa}});
    return conexao.consultar(comando);
}

QString FCodifica(const QString &valor, const QString &codificacao)
{
    if (codificacao.size() != 12)
        return valor;
    static const QString origem = QStringLiteral("0123456789,-");
    QString r = valor;
    for (QChar &ch : r) {
        const qsizetype i = origem.indexOf(ch);
        if (i >= 0)
            ch = codificacao[i];
    }
    return r;
}

QString novoCodigoEtiqueta(db::Conexao &conexao)
{
    for (;;) {
        const QString codigo =
            shell::FZeroEsquerda(QString::number(conexao.gerador(QStringLiteral("G_CODETIQ"))), 3);
        if (conexao
                .consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CONFIGETIQUETA WHERE CODETIQ = :P"),
                           {{QStringLiteral("P"), codigo}})
                .primeira()
                .inteiro(u"N") == 0)
            return codigo;
    }
}

shell::Recusa gravaEtiqueta(db::Conexao &conexao, const LayoutEtiqueta &l, const QString &codEmpresa)
{
    // LINHA 0 is a roll, one label a page; only the columns must be given.
    if (l.linha < 0 || l.coluna <= 0)
        return recusa(QStringLiteral("Informe a quantidade de linhas e de colunas de etiquetas por página."));
    db::Transacao t(conexao);
    try {
        executaComandoEtiqueta(conexao, l.comando, codEmpresa);
    } catch (const std::exception &e) {
        t.desfazer();
        return recusa(QStringLiteral("O comando da etiqueta não pôde ser executado:\r") +
                      QString::fromUtf8(e.what()));
    }
    conexao.executar(
        QStringLiteral(
            "UPDATE OR INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, MARGEMLATERAL, "
            "MARGEMSUPERIOR, LARGURA, ALTURA, LINHA, COLUNA, MASCARA, FONTE, TAMANHOTEXTO, "
            "LARGURACODBARRA, ALTURACODBARRA, USACODBARRA, CAMPOUSACODBARRA, USAROTULO, ROTULO, "
            "MODELO, NEGRITOCODBARRA, ITALICOCODBARRA, TABELA) VALUES (:PCod, :PNome, :PComando, "
            ":PML, :PMS, :PLarg, :PAlt, :PLin, :PCol, :PMasc, :PFonte, :PTam, :PLCB, :PACB, :PUCB, "
            ":PCUCB, :PUR, :PRot, :PMod, :PNCB, :PICB, :PTab) MATCHING (CODETIQ)"),
        {{QStringLiteral("PCod"), l.codEtiq},
         {QStringLiteral("PNome"), l.nome},
         {QStringLiteral("PComando"), l.comando},
         {QStringLiteral("PML"), l.margemLateral},
         {QStringLiteral("PMS"), l.margemSuperior},
         {QStringLiteral("PLarg"), l.largura},
         {QStringLiteral("PAlt"), l.altura},
         {QStringLiteral("PLin"), l.linha},
         {QStringLiteral("PCol"), l.coluna},
         {QStringLiteral("PMasc"), l.mascara},
         {QStringLiteral("PFonte"), l.fonte},
         {QStringLiteral("PTam"), l.tamanhoTexto},
         {QStringLiteral("PLCB"), l.larguraCodBarra},
         {QStringLiteral("PACB"), l.alturaCodBarra},
         {QStringLiteral("PUCB"), vf(l.usaCodBarra)},
         {QStringLiteral("PCUCB"), l.campoUsaCodBarra},
         {QStringLiteral("PUR"), vf(l.usaRotulo)},
         {QStringLiteral("PRot"), l.rotulo.isEmpty() ? QStringLiteral(" ") : l.rotulo},
         {QStringLiteral("PMod"), l.modelo},
         {QStringLiteral("PNCB"), vf(l.negritoCodBarra)},
         {QStringLiteral("PICB"), vf(l.italicoCodBarra)},
         {QStringLiteral("PTab"), l.tabela}});
    t.confirmar();
    return {};
}

void excluiEtiqueta(db::Conexao &conexao, const QString &codEtiq)
{
    db::Transacao t(conexao);
    conexao.executar(QStringLiteral("DELETE FROM CONFIGETIQUETACAMPOS WHERE CODETIQ = :P"),
                     {{QStringLiteral("P"), codEtiq}});
    conexao.executar(QStringLiteral("DELETE FROM CONFIGETIQUETA WHERE CODETIQ = :P"),
                     {{QStringLiteral("P"), codEtiq}});
    t.confirmar();
}

std::optional<LayoutEtiqueta> carregaEtiqueta(db::Conexao &conexao, const QString &codEtiq)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM CONFIGETIQUETA WHERE CODETIQ = :P"), {{QStringLiteral("P"), codEtiq}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &x = r.primeira();
    const auto inteiro = [&](const char16_t *c) { return x.nulo(c) ? 0 : int(x.decimal(c).parteInteira()); };
    LayoutEtiqueta l;
    l.codEtiq = x.texto(u"CODETIQ");
    l.nome = x.texto(u"NOME");
    l.comando = x.texto(u"COMANDO");
    l.mascara = x.texto(u"MASCARA");
    l.rotulo = x.texto(u"ROTULO");
    l.margemLateral = x.decimal(u"MARGEMLATERAL");
    l.margemSuperior = x.decimal(u"MARGEMSUPERIOR");
    l.largura = x.decimal(u"LARGURA");
    l.altura = x.decimal(u"ALTURA");
    l.larguraCodBarra = x.decimal(u"LARGURACODBARRA");
    l.alturaCodBarra = x.decimal(u"ALTURACODBARRA");
    l.linha = inteiro(u"LINHA");
    l.coluna = inteiro(u"COLUNA");
    l.fonte = inteiro(u"FONTE");
    l.tamanhoTexto = inteiro(u"TAMANHOTEXTO");
    l.campoUsaCodBarra = inteiro(u"CAMPOUSACODBARRA");
    l.modelo = inteiro(u"MODELO");
    l.usaCodBarra = x.texto(u"USACODBARRA") == QLatin1String("S");
    l.usaRotulo = x.texto(u"USAROTULO") == QLatin1String("S");
    l.negritoCodBarra = x.texto(u"NEGRITOCODBARRA") == QLatin1String("S");
    l.italicoCodBarra = x.texto(u"ITALICOCODBARRA") == QLatin1String("S");
    l.tabela = x.texto(u"TABELA");
    return l;
}

} // namespace impressao
