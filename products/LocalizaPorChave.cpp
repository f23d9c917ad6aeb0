#include "products/LocalizaPorChave.h"

#include "shell/db/EmLotes.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace produtos {

namespace {

const char *const colunasProduto[] = {"CODPROD",
                                      "DESCRICAO",
                                      "ACEITAPRECOZERO",
                                      "CODSEGMENTOSUBTRIBSAIDA",
                                      "DVV",
                                      "NOTA_ULT_ENT3",
                                      "SEGMENTOICMDIVERSOS",
                                      "ALIQICMSDIVERSOS",
                                      "CODSUBGRUPO",
                                      "EMBALAGEM",
                                      "PERC_IVA",
                                      "SEGMENTOICMLUCRO",
                                      "ALIQICMSDIVERSOS2",
                                      "CODTRIBUT00",
                                      "ENVIADO",
                                      "PERCBASESUBSTRIBSAIDA",
                                      "SUBSTRIB",
                                      "ALIQICMSPDV",
                                      "CODTRIBUT01",
                                      "ESTMAXIMO",
                                      "PERCBASESUBSTRIBSAIDAR1",
                                      "SUBSTRIBSAIDA",
                                      "ALIQICMSREG00",
                                      "CODTRIBUT02",
                                      "ESTMINIMO",
                                      "PERCBASESUBSTRIBSAIDAR2",
                                      "SUBSTRIBSAIDAR1",
                                      "ALIQICMSREG01",
                                      "CODTRIBUT03",
                                      "FATORCONVBAIXA",
                                      "PERCBASESUBSTRIBSAIDAR3",
                                      "SUBSTRIBSAIDAR2",
                                      "ALIQICMSREG02",
                                      "CODTRIBUTDIVERSOS",
                                      "FATORCONVERSAO",
                                      "PERCBASESUBSTRIBSAIDAR4",
                                      "SUBSTRIBSAIDAR3",
                                      "ALIQICMSREG03",
                                      "CODTRIBUTDIVERSOS2",
                                      "FORNEC_ULT_ENT1",
                                      "PERCICMMARGEMLUCRO",
                                      "SUBSTRIBSAIDAR4",
                                      "ALIQINTERNAICMLUCRO",
                                      "CODVOLUME",
                                      "FORNEC_ULT_ENT2",
                                      "PERCICMSSUBSTRIBSAIDA",
                                      "SUGESTAO",
                                      "ALIQIPI",
                                      "COMISSAO",
                                      "FORNEC_ULT_ENT3",
                                      "PERCICMSSUBSTRIBSAIDAR1",
                                      "TEMSUBITENS",
                                      "ALIQISS",
                                      "COMISSAOVLR",
                                      "FRACIONADO",
                                      "PERCICMSSUBSTRIBSAIDAR2",
                                      "TIPODIVERSOS",
                                      "ATIVO",
                                      "CONSIDERACOMISSAO",
                                      "GARANTIA",
                                      "PERCICMSSUBSTRIBSAIDAR3",
                                      "TIPOENTREGA",
                                      "BASEICMSDIVERSOS",
                                      "CONTACXA",
                                      "GRADE",
                                      "PERCICMSSUBSTRIBSAIDAR4",
                                      "TIPOLISTA",
                                      "BASEICMSDIVERSOS2",
                                      "CONTROLELOTE",
                                      "ITEMPORTARIA790",
                                      "PERCPERDA",
                                      "TIPOMEDICAMENTO",
                                      "BASEICMSREG00",
                                      "CONTROLESERIE",
                                      "ITEMPORTARIAFORAUF",
                                      "PESO",
                                      "TIPOPROD",
                                      "BASEICMSREG01",
                                      "CUSTODOLAR",
                                      "LIMFIMLOTEENTREGA",
                                      "PR_ULT_ENT1",
                                      "UNIDADEENT",
                                      "BASEICMSREG02",
                                      "CUSTOOPERC",
                                      "LIMINILOTEENTREGA",
                                      "PR_ULT_ENT2",
                                      "UNIDADEMULTIPLO",
                                      "BASEICMSREG03",
                                      "DATA_ULT_ALTERACAO",
                                      "LUCROPREVISTO",
                                      "PR_ULT_ENT3",
                                      "UNIDADESAIDA",
                                      "CAMPOLIVRE1",
                                      "DATA_ULT_ENT1",
                                      "LUCROSUBSTRIB",
                                      "PRECO_ANTERIOR",
                                      "VALORIPI",
                                      "CAMPOLIVRE2",
                                      "DATA_ULT_ENT2",
                                      "MENSAGEM00",
                                      "PRECODOLAR",
                                      "VLRCOBRAROPER",
                                      "CAMPOLIVRE3",
                                      "DATA_ULT_ENT3",
                                      "MENSAGEM01",
                                      "CAMPOLIVRE4",
                                      "DATA_ULT_REAJUSTE",
                                      "MENSAGEM02",
                                      "PRINCIPALFORNEC",
                                      "CODCLASFIS",
                                      "DESCONTOMAXIMO",
                                      "MENSAGEM03",
                                      "PRODBALANCA",
                                      "CODFABRIC",
                                      "DESCPERCPADRAO",
                                      "MENSAGEMDIVERSOS",
                                      "PRODBLOQUEADO",
                                      "CODFRETE",
                                      "MENSAGEMDIVERSOS2",
                                      "QUANT_ULT_ENT1",
                                      "CODGENEROITEM",
                                      "DESCRICAO2",
                                      "MULTDIVBAIXA",
                                      "QUANT_ULT_ENT2",
                                      "CODGRUPO",
                                      "DESCRICAO3",
                                      "MULTDIVIDE",
                                      "QUANT_ULT_ENT3",
                                      "CODLOCAL",
                                      "DIASESTMAXIMO",
                                      "MULTIPLO",
                                      "REDUTOR",
                                      "DIASESTMINIMO",
                                      "NOTA_ULT_ENT1",
                                      "REFERENCIA",
                                      "CODPRODBAIXA",
                                      "DT_CADASTRO",
                                      "NOTA_ULT_ENT2",
                                      "REFFABRICANTE",
                                      "CFOPDENTROUF",
                                      "CFOPFORAUF",
                                      "CODFAMILIA",
                                      "FARMACIAPOPULAR",
                                      "CODPRODPAI",
                                      "FLAG_REPLICACAO_ECOM",
                                      "OBSERVACAO"};

const char *const colunasPreco[] = {"LUCRO",          "LUCRO2",          "LUCRO3",          "LUCRO4",
                                    "PRECO",          "PRECO2",          "PRECO3",          "PRECO4",
                                    "DESCRICAOPRECO", "DESCRICAOPRECO2", "DESCRICAOPRECO3", "DESCRICAOPRECO4",
                                    "PRECOPROMO",     "DATAFIMPROMO",    "DATAINIPROMO"};

enum class Busca
{
    Codigo,
    Referencia,
    RefFabricante
};

enum class Variante
{
    Produto,
    Dbx,
    Venda
};

std::optional<Busca> buscaDe(const QString &nome)
{
    const QString n = nome.trimmed();
    if (n == QString::fromUtf8(ChaveCodigoProduto))
        return Busca::Codigo;
    if (n == QString::fromUtf8(ChaveReferencia))
        return Busca::Referencia;
    if (n == QString::fromUtf8(ChaveReferenciaFabricante))
        return Busca::RefFabricante;
    return std::nullopt;
}

QString nomeBusca(Busca b)
{
    switch (b) {
    case Busca::Codigo:
        return QString::fromUtf8(ChaveCodigoProduto);
    case Busca::Referencia:
        return QString::fromUtf8(ChaveReferencia);
    case Busca::RefFabricante:
        break;
    }
    return QString::fromUtf8(ChaveReferenciaFabricante);
}

// Every key a look-up may try, and with grade control the grade's bar code, read by one statement
// prepared once for the connection: through a server a look-up is one read whichever key finds
// the product. Its first columns tell each row's key (its place in `chaves`) and, in the bar
// code's rows, the grade's product code.
class Localizador
{
public:
    Localizador(db::Conexao &c, Variante v, bool soAtivos, QString precoPorFilial, QString codEmpresa,
                db::Resultado *saida)
        : m_c(c), m_v(v), m_soAtivos(soAtivos), m_precoPorFilial(std::move(precoPorFilial)),
          m_codEmpresa(std::move(codEmpresa)), m_saida(saida)
    {
    }

    // Reads the rows of `chaves` for `codigo`, and with `comGrade` those of the grade's bar code.
    void le(const std::vector<Busca> &chaves, const QString &codigo, bool comGrade)
    {
        m_chaves = chaves;
        // The text depends on the variant, the keys and the branch-price setting only: made once per
        // thread for each, with the columns the rows are handed on with.
        QString forma = QString::number(int(m_v)) + (m_soAtivos ? u'A' : u'-') + (comGrade ? u'G' : u'-') +
                        m_precoPorFilial + u'|';
        for (Busca b : chaves)
            forma += QChar(u'0' + int(b));
        thread_local std::map<QString, Forma> formas;
        Forma &f = formas[forma];
        if (f.texto.isEmpty()) {
            QStringList partes;
            for (std::size_t i = 0; i < chaves.size(); ++i)
                partes << sql(chaves[i], int(i));
            if (comGrade)
                partes << sqlGrade(int(chaves.size()));
            f.texto = partes.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\nORDER BY 1");
        }
        db::Comando &cmd = m_c.leitura(f.texto);
        for (Busca b : chaves) {
            if (b == Busca::Codigo)
                cmd.bind(u"PCODPROD", shell::FZeroEsquerda(codigo.left(6), 6));
            else if (b == Busca::Referencia)
                cmd.bind(u"PREFERENCIA", codigo.left(20));
            else
                cmd.bind(u"PREFFABRICANTE", codigo.left(20));
        }
        if (comGrade)
            cmd.bind(u"PCODBARRA", codigo);
        PAtribuiFilialPreco(cmd, m_codEmpresa);
        const db::Resultado r = cmd.executar();
        // The rows as the single-key statements gave them, without the two columns of ours: made again
        // only when the statement's names are others (a list shared with them compares at once).
        const QStringList nomes = r.colunas() ? r.colunas()->nomes() : QStringList();
        if (!f.colunas || f.nomesLidos != nomes) {
            f.colunas = std::make_shared<const db::Colunas>(nomes.mid(2));
            f.nomesLidos = nomes;
        }
        const std::shared_ptr<const db::Colunas> colunas = f.colunas;
        m_linhas.assign(chaves.size() + 1, {});
        m_gradeLida = false;
        for (const db::Linha &l : r) {
            const std::size_t k = std::size_t(l.inteiro(u"LOCALIZA_CHAVE"));
            if (k == chaves.size()) {
                // Grade control on: the first grade of the bar code names the product, or none.
                if (m_gradeLida)
                    continue;
                m_gradeLida = true;
                m_codigoGrade = l.texto(u"LOCALIZA_GRADE").trimmed();
                if (l.nulo(u"CODPROD"))
                    continue;
            }
            std::vector<db::Valor> valores;
            for (int i = 2; i < l.quantidade(); ++i)
                valores.push_back(l.valor(i));
            m_linhas[k].emplace_back(colunas, std::move(valores));
        }
        m_colunas = colunas;
    }

    // One key's rows; true when accepted.
    bool busca(Busca b, QString &codigo, int tecla, bool exigeEnter, bool limitaTamanho, bool preenche)
    {
        const auto it = std::find(m_chaves.begin(), m_chaves.end(), b);
        if (it == m_chaves.end() || m_linhas[std::size_t(it - m_chaves.begin())].empty())
            return false;
        if (exigeEnter && tecla != 13)
            return false;
        if (limitaTamanho && codigo.size() > 6)
            return false;
        if (m_saida)
            *m_saida = db::Resultado(m_colunas, m_linhas[std::size_t(it - m_chaves.begin())]);
        if (b == Busca::Codigo && preenche)
            codigo = shell::FZeroEsquerda(codigo, 6);
        return true;
    }

    // The last try: with grade control the code becomes the grade's product (none: empty) and
    // that product is looked for; without it the code typed, under no condition of key or size.
    bool buscaGrade(QString &codigo)
    {
        if (!m_gradeLida)
            return busca(Busca::Codigo, codigo, 13, false, false, false);
        codigo = m_codigoGrade;
        std::vector<db::Linha> &linhas = m_linhas.back();
        if (linhas.empty())
            return false;
        if (m_saida)
            *m_saida = db::Resultado(m_colunas, linhas);
        return true;
    }

private:
    struct Forma
    {
        QString texto;
        QStringList nomesLidos;
        std::shared_ptr<const db::Colunas> colunas;
    };

    QString colunas() const
    {
        switch (m_v) {
        case Variante::Produto:
            return QStringLiteral("Produto.*");
        case Variante::Dbx:
            return QStringLiteral("Produto.CodProd");
        case Variante::Venda:
            break;
        }
        return QString();
    }

    QString sql(Busca b, int ordem) const
    {
        const QString campo = b == Busca::Codigo       ? QStringLiteral("CodProd = :PCODPROD")
                              : b == Busca::Referencia ? QStringLiteral("ReFerencia = :PREFERENCIA")
                                                       : QStringLiteral("RefFabricante = :PREFFABRICANTE");
        const QString marcas =
            QStringLiteral("Select %1 AS LOCALIZA_CHAVE, CAST(NULL AS VARCHAR(20)) AS LOCALIZA_GRADE, ")
                .arg(ordem);
        switch (m_v) {
        case Variante::Produto:
            return marcas + colunas() + QStringLiteral(" From Produto Where Produto.") + campo +
                   (m_soAtivos ? QStringLiteral(" And Ativo <> 'N' ") : QString());
        case Variante::Dbx:
            return marcas + colunas() + QStringLiteral(" From Produto Where Produto.") + campo;
        case Variante::Venda:
            break;
        }
        // "Select  " and the columns of the product with its prices.
        return marcas + FMontaSqlProduto(m_precoPorFilial).mid(8) + QStringLiteral(" And Produto.") + campo +
               QStringLiteral(" And Ativo <> 'N' ");
    }

    // One row of each grade of the bar code while PARAFAT says grade control, its product's
    // columns empty when the product is not there (or not active when only those count).
    QString sqlGrade(int ordem) const
    {
        return QStringLiteral("Select %1 AS LOCALIZA_CHAVE, CAST(ProdGrade.CodProd AS VARCHAR(20)) AS "
                              "LOCALIZA_GRADE, ")
                   .arg(ordem) +
               colunas() +
               QStringLiteral(" From ParaFat Left Join ProdGrade On ProdGrade.CodBarra = :PCODBARRA "
                              "Left Join Produto On Produto.CodProd = ProdGrade.CodProd") +
               (m_soAtivos ? QStringLiteral(" And Produto.Ativo <> 'N'") : QString()) +
               QStringLiteral(" Where ParaFat.ControleGrade = 'S'");
    }

    db::Conexao &m_c;
    Variante m_v;
    bool m_soAtivos;
    QString m_precoPorFilial;
    QString m_codEmpresa;
    db::Resultado *m_saida;
    std::vector<Busca> m_chaves;
    std::vector<std::vector<db::Linha>> m_linhas; // per key, then the grade's
    std::shared_ptr<const db::Colunas> m_colunas;
    bool m_gradeLida = false;
    QString m_codigoGrade;
};

// What the branch's prices and the not-found warnings of a variant need beside the keys.
struct Ambito
{
    QString precoPorFilial{}, codEmpresa{};
    std::vector<shell::Aviso> *avisos = nullptr;
};

bool localiza(db::Conexao &c, Variante v, QString &codigo, const ChavesPesquisa &p, bool soAtivos,
              const Ambito &ambito, QString &chaveAchada, int tecla, db::Resultado *saida)
{
    if (v == Variante::Produto)
        codigo = codigo.toUpper();
    if (codigo.isEmpty())
        return false;
    Localizador l(c, v, soAtivos, ambito.precoPorFilial, ambito.codEmpresa, saida);

    const auto k1 = buscaDe(p.Chave1);
    std::vector<Busca> ordem;
    if (k1) {
        ordem.push_back(*k1);
        const auto k2 = buscaDe(p.Chave2);
        if (k2 && *k2 != *k1) {
            ordem.push_back(*k2);
            const auto k3 = buscaDe(p.Chave3);
            if (k3 && *k3 != *k1 && *k3 != *k2)
                ordem.push_back(*k3);
        }
    }
    // Every key the tries below may take, the code last for the grade's try.
    std::vector<Busca> lidas = k1 ? ordem : std::vector<Busca>{Busca::Codigo, Busca::Referencia};
    if (v == Variante::Produto && std::find(lidas.begin(), lidas.end(), Busca::Codigo) == lidas.end())
        lidas.push_back(Busca::Codigo);
    l.le(lidas, codigo, v == Variante::Produto);

    if (k1) {
        // Manufacturer's reference first, then the code: a code accepted there stays as typed.
        const bool codigoComoDigitado =
            ordem.size() == 3 && ordem[0] == Busca::RefFabricante && ordem[1] == Busca::Codigo;
        for (Busca b : ordem) {
            const bool ehCodigo = b == Busca::Codigo;
            if (l.busca(b, codigo, tecla, ehCodigo, ehCodigo, !codigoComoDigitado)) {
                chaveAchada = nomeBusca(b);
                return true;
            }
        }
        const bool primeiraOrdem =
            ordem == std::vector<Busca>{Busca::Codigo, Busca::Referencia, Busca::RefFabricante};
        const bool segundaOrdem =
            ordem == std::vector<Busca>{Busca::Codigo, Busca::RefFabricante, Busca::Referencia};
        if (segundaOrdem && ambito.avisos && v != Variante::Produto)
            ambito.avisos->push_back(
                {shell::TipoMensagem::Aviso,
                 v == Variante::Dbx ? shell::kMsgCodigoNaoCadastradoEspaco : shell::kMsgCodigoNaoCadastrado,
                 QStringLiteral("Aviso")});
        if (v != Variante::Produto || primeiraOrdem)
            return false;
    } else {
        if (!p.Chave1.startsWith(QLatin1String("Ref"))) {
            if (l.busca(Busca::Codigo, codigo, tecla, true, true, true)) {
                chaveAchada = nomeBusca(Busca::Codigo);
                return true;
            }
        } else if (l.busca(Busca::Referencia, codigo, tecla, true, false, false)) {
            chaveAchada = nomeBusca(Busca::Referencia);
            return true;
        }
        if (l.busca(Busca::Codigo, codigo, tecla, true, true, true)) {
            chaveAchada = nomeBusca(Busca::Codigo);
            return true;
        }
        if (v != Variante::Produto)
            return false;
    }

    // The grade bar code.
    if (l.buscaGrade(codigo)) {
        chaveAchada = QString::fromUtf8(ChaveCodBarraGrade);
        return true;
    }
    return false;
}

} // namespace

ChavesPesquisa FChavesPesquisa(db::Conexao &conexao)
{
    auto r = conexao.consultar(QStringLiteral("SELECT CHAVE1, CHAVE2, CHAVE3 FROM PARAPESQ"));
    if (r.vazio())
        return {};
    return {r.primeira().texto(u"CHAVE1"), r.primeira().texto(u"CHAVE2"), r.primeira().texto(u"CHAVE3")};
}

bool FLocalizaProduto(db::Conexao &conexao, QString &Codigo, const ChavesPesquisa &Parametros, bool SoAtivos,
                      QString &ChaveAchada, int Tecla, db::Resultado *Produto)
{
    return localiza(conexao, Variante::Produto, Codigo, Parametros, SoAtivos, {}, ChaveAchada, Tecla,
                    Produto);
}

bool FLocalizaProdutoDbx(db::Conexao &conexao, QString &Codigo, const ChavesPesquisa &Parametros,
                         QString &ChaveAchada, int Tecla, std::vector<shell::Aviso> &avisos,
                         db::Resultado *Produto)
{
    return localiza(conexao, Variante::Dbx, Codigo, Parametros, false, {.avisos = &avisos}, ChaveAchada,
                    Tecla, Produto);
}

bool FLocalizaProdutoVenda(db::Conexao &conexao, const QString &codEmpresa, QString &Codigo,
                           const ChavesPesquisa &Parametros, const QString &PrecoPorFilial,
                           QString &ChaveAchada, int Tecla, std::vector<shell::Aviso> &avisos,
                           db::Resultado *Produto)
{
    return localiza(conexao, Variante::Venda, Codigo, Parametros, true,
                    {.precoPorFilial = PrecoPorFilial, .codEmpresa = codEmpresa, .avisos = &avisos},
                    ChaveAchada, Tecla, Produto);
}

namespace {

QString montaSqlProduto(bool filial)
{
    QStringList produto;
    for (const char *c : colunasProduto)
        produto << QStringLiteral("PRODUTO.") + QLatin1String(c);
    QStringList precos;
    for (const char *c : colunasPreco)
        precos << (filial ? QStringLiteral("PRECOFILIAL.") : QStringLiteral("PRODUTO.")) + QLatin1String(c);
    QStringList linhas{QStringLiteral("Select  ") + produto.join(QStringLiteral(", ")) + QLatin1Char(','),
                       precos.join(QStringLiteral(", "))};
    // The branch is bound, never written into the text.
    if (filial)
        linhas << QStringLiteral("From Produto LEFT JOIN  PRECOFILIAL ON  ")
               << QStringLiteral(
                      "PRODUTO.CODPROD=PRECOFILIAL.CODPROD AND PRECOFILIAL.CODEMPRESA=:PCODEMPRESAPRECO "
                      "WHERE PRODUTO.CODPROD<>'0' ");
    else
        linhas << QStringLiteral("From PRODUTO ") << QStringLiteral("Where PRODUTO.CodProd <> '0' ");
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

QString FMontaSqlProduto(const QString &PrecoPorFilial)
{
    // Built for every product a clerk keys: the two texts are made once.
    static const QString comFilial = montaSqlProduto(true), semFilial = montaSqlProduto(false);
    return PrecoPorFilial == QLatin1String("S") ? comFilial : semFilial;
}

std::optional<db::Linha> FProdutoVenda(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &PrecoPorFilial, const QString &codProd)
{
    // Read for every line of a sale: prepared once for the connection.
    db::Comando &cmd = conexao.leitura(FMontaSqlProduto(PrecoPorFilial) +
                                       QStringLiteral("\n and PRODUTO.CodProd = :PCodProd "));
    PAtribuiFilialPreco(cmd, codEmpresa);
    cmd.bind(u"PCodProd", codProd);
    db::Resultado r = cmd.executar();
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

std::vector<std::optional<db::Linha>> FProdutosVenda(db::Conexao &conexao, const QString &codEmpresa,
                                                     const QString &PrecoPorFilial,
                                                     const QStringList &codigos)
{
    std::vector<std::optional<db::Linha>> r(size_t(codigos.size()));
    db::consultaEmLotes(
        conexao, FMontaSqlProduto(PrecoPorFilial) + QStringLiteral("\n and PRODUTO.CodProd IN (%1) "),
        codigos, [&](db::Comando &cmd) { PAtribuiFilialPreco(cmd, codEmpresa); },
        [&](const db::Linha &l) {
            // The engine's equality ignores trailing blanks.
            const QString cod = db::semBrancosAoFim(l.texto(u"CODPROD"));
            for (qsizetype k = 0; k < codigos.size(); ++k)
                if (db::semBrancosAoFim(codigos[k]) == cod)
                    r[size_t(k)] = l;
        });
    return r;
}

std::vector<db::Linha> FProdutosVendaPorReferencia(db::Conexao &conexao, const QString &codEmpresa,
                                                   const QString &PrecoPorFilial, const QString &referencia,
                                                   bool inicio)
{
    db::Comando cmd = conexao.preparar(
        FMontaSqlProduto(PrecoPorFilial) +
        (inicio ? QStringLiteral("\n and ReFerencia like :PReferencia Order By PRODUTO.CodProd")
                : QStringLiteral("\n and ReFerencia = :PReferencia Order By PRODUTO.CodProd")));
    PAtribuiFilialPreco(cmd, codEmpresa);
    cmd.bind(u"PReferencia", inicio ? referencia + QLatin1Char('%') : referencia);
    db::Resultado r = cmd.executar();
    return std::vector<db::Linha>(r.begin(), r.end());
}

void PAtribuiFilialPreco(db::Comando &comando, const QString &codEmpresa)
{
    if (comando.temParametro(u"PCODEMPRESAPRECO"))
        comando.bind(u"PCODEMPRESAPRECO", codEmpresa);
}

QString FTrocaPrecoFilial(const QString &sql)
{
    static const char *const nomes[] = {
        "Preco",           "Preco2",          "Preco3",          "Preco4",       "DescricaoPreco",
        "DescricaoPreco2", "DescricaoPreco3", "DescricaoPreco4", "Lucro",        "Lucro2",
        "Lucro3",          "Lucro4",          "DataIniPromo",    "DataFimPromo", "PrecoPromo"};
    QString s = sql;
    for (const char *n : nomes)
        s.replace(QStringLiteral("Produto.") + QLatin1String(n),
                  QStringLiteral("PrecoFilial.") + QLatin1String(n), Qt::CaseInsensitive);
    // Product columns that only share a prefix with a price column go back to the product.
    for (const char *n : {"lucrosubstrib", "precodolar", "lucroprevisto", "preco_anterior"})
        s.replace(QStringLiteral("precofilial.") + QLatin1String(n),
                  QStringLiteral("produto.") + QLatin1String(n), Qt::CaseInsensitive);
    return s;
}

void PGaranteFilialPreco(db::Conexao &conexao, const QString &codEmpresa, const QString &CodProd)
{
    const db::ListaParametros p{{QStringLiteral("pcodprod"), CodProd},
                                {QStringLiteral("pcodempresa"), codEmpresa}};
    if (conexao
            .consultar(
                QStringLiteral("select codprod as total from precofilial  where codempresa=:pcodempresa "
                               "and codprod=:pcodprod"),
                p)
            .vazio())
        conexao.executar(QStringLiteral("insert into precofilial (codprod, codempresa) values (:pcodprod, "
                                        ":pcodempresa) "),
                         p);
}

} // namespace produtos
