#include "ListaEscolar.h"

#include "pdv/ParametrosTelaPedido.h"
#include "products/ListasVenda.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A contains-filter on an upper-cased column, its wildcards taken as typed.
QString padraoContem(const QString &texto)
{
    QString t = texto.toUpper();
    t.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + t + u'%';
}

Decimal numero(const QString &texto, const QString &mascara)
{
    return shell::FValorDigitado(texto.trimmed(), FDecimaisMascara(mascara, -1));
}

QString formata(const QString &mascara, const Decimal &valor)
{
    return shell::FFormataNumero(mascara, valor).trimmed();
}

// The promotional price in date, else the price given.
Decimal precoDoDia(const Decimal &promo, const QDate &ini, const QDate &fim, const Decimal &preco,
                   const QDate &movimento)
{
    if (promo > Decimal() && ini.isValid() && fim.isValid() && movimento >= ini && movimento <= fim)
        return promo;
    return preco;
}

Decimal precoDoDia(const db::Linha &l, const Decimal &preco, const QDate &movimento)
{
    return precoDoDia(l.decimal(u"PRECOPROMO"), l.data(u"DATAINIPROMO"), l.data(u"DATAFIMPROMO"), preco,
                      movimento);
}

int grade(db::Conexao &c, const QString &codProd, bool &existe)
{
    const std::optional<int> g = produtos::FTipoGradeProduto(c, codProd);
    existe = g.has_value();
    return g.value_or(0);
}

std::vector<LinhaPesquisaLista> pesquisa(db::Conexao &c, const QString &sql,
                                         const db::ListaParametros &params, const char *id,
                                         std::initializer_list<const char16_t *> colunas)
{
    std::vector<LinhaPesquisaLista> linhas;
    for (const db::Linha &l : c.consultar(sql, params)) {
        LinhaPesquisaLista x;
        x.id = int(l.inteiro(QString::fromLatin1(id)));
        for (const char16_t *col : colunas)
            x.colunas << l.texto(col);
        linhas.push_back(x);
    }
    return linhas;
}

QString nome(db::Conexao &c, const QString &sql, int id)
{
    const db::Resultado r = c.consultar(sql, {{QStringLiteral("PID"), std::int64_t(id)}});
    return r.vazio() ? QString() : db::paraTexto(r.primeira().valor(0));
}

} // namespace

int FOpcaoPrecoListaEscolar(int nivelPrecoTela)
{
    switch (nivelPrecoTela) {
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    case 10:
        return 6;
    default:
        return 1;
    }
}

ParametrosListaEscolar FCarregaParametrosListaEscolar(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosListaEscolar p;
    p.controleGrade = shell::FParametroSim(conexao, "PARAFAT", "CONTROLEGRADE");
    p.mascQuant = shell::FValorParametro(conexao, "PARAFAT", "MASCQUANT");
    p.mascPreco = shell::FValorParametro(conexao, "PARAFAT", "MASCPRECO");
    if (p.mascQuant.isEmpty())
        p.mascQuant = S("###,###,##0.000");
    if (p.mascPreco.isEmpty())
        p.mascPreco = S("###,###,##0.00");
    for (const char *c : {"CHAVE1", "CHAVE2", "CHAVE3"})
        p.chaves << shell::FValorParametro(conexao, "PARAPESQ", c);
    p.movimento = sessao.dataMovimento();
    p.codEmpresa = sessao.CodEmpresaAtual;
    return p;
}

bool FExisteListaEscolar(db::Conexao &conexao, int idLista)
{
    return !conexao
                .consultar(QStringLiteral("SELECT IDLISTA FROM LISTAESCOLARC WHERE IDLISTA = :PIDLISTA"),
                           {{QStringLiteral("PIDLISTA"), std::int64_t(idLista)}})
                .vazio();
}

std::vector<LinhaListaEscolar> FCarregaListaEscolar(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                                    int idLista, int opcaoPreco, QStringList *avisos)
{
    const db::Resultado r = produtos::FItensListaVendas(conexao, idLista, opcaoPreco, p.codEmpresa);
    std::vector<LinhaListaEscolar> linhas;
    for (const db::Linha &l : r) {
        LinhaListaEscolar x;
        x.codigo = l.texto(u"CODPROD");
        if (const shell::Recusa falha = FValidaProdutoLinha(conexao, p, x); falha.recusada() && avisos)
            *avisos << falha.texto;
        const QString g = l.texto(u"CODGRADE").trimmed();
        x.grade = g == u"0000" ? kGradePadraoLista : g;
        if (!x.codigo.isEmpty() && g != u"0000")
            FValidaGradeLinha(conexao, p, x);
        const Decimal qtd = l.decimal(u"QUANTIDADE");
        const Decimal unit = precoDoDia(l, l.decimal(u"PRECO"), p.movimento);
        x.quantidade = formata(p.mascQuant, qtd);
        x.unidade = l.texto(u"UNIDADESAIDA");
        x.precoUnit = formata(p.mascPreco, unit);
        x.total = formata(p.mascPreco, qtd * unit);
        linhas.push_back(x);
    }
    return linhas;
}

std::optional<ProdutoDaLista> FLocalizaProdutoLista(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                                    const QString &texto)
{
    for (const QString &chave : p.chaves) {
        QString valor = texto.trimmed();
        produtos::ChaveProduto k;
        if (chave.trimmed() == u"Código Produto") {
            k = produtos::ChaveProduto::Codigo;
            valor = shell::FZeroEsquerda(valor, 6);
        } else if (chave.trimmed() == u"Referência") {
            k = produtos::ChaveProduto::Referencia;
        } else if (chave.trimmed() == u"Referência Fabricante") {
            k = produtos::ChaveProduto::ReferenciaFabricante;
        } else {
            continue;
        }
        if (const auto a = produtos::FProdutoAtivoPorChave(conexao, k, valor))
            return ProdutoDaLista{a->codProd, a->descricao, a->unidade,
                                  precoDoDia(a->precoPromo, a->iniPromo, a->fimPromo, a->preco, p.movimento)};
    }
    return std::nullopt;
}

shell::Recusa FValidaProdutoLinha(db::Conexao &conexao, const ParametrosListaEscolar &p, LinhaListaEscolar &l)
{
    if (l.codigo.trimmed().isEmpty())
        return {};
    const auto produto = FLocalizaProdutoLista(conexao, p, l.codigo);
    if (!produto) {
        l.codigo.clear();
        return shell::Recusa::de(kMsgProdutoNaoEncontradoLista, S("Codigo"), shell::TipoMensagem::Informacao);
    }
    l.codigo = produto->codProd;
    l.descricao = produto->descricao;
    l.unidade = produto->unidade;
    // Shown in the amounts' mask, as a loaded row's price is.
    l.precoUnit = formata(p.mascPreco, produto->preco);
    return {};
}

shell::Recusa FValidaGradeLinha(db::Conexao &conexao, const ParametrosListaEscolar &p, LinhaListaEscolar &l)
{
    if (!p.controleGrade || l.codigo.trimmed().isEmpty())
        return {};
    bool existe = false;
    const int tipo = grade(conexao, l.codigo, existe);
    if (!existe)
        return shell::Recusa::de(S("Produto não encontrado."), S("Codigo"), shell::TipoMensagem::Informacao);
    if (tipo == 0) {
        l.grade = kGradePadraoLista;
        return {};
    }
    const QString cod = l.grade.trimmed().left(4);
    const db::Resultado r = conexao.consultar(
        S("SELECT PRODGRADE.CODGRADE, GRADE.DESCRICAO FROM PRODGRADE LEFT JOIN GRADE ON GRADE.CODGRADE = "
          "PRODGRADE.CODGRADE WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PGRADE"),
        {{QStringLiteral("PCODPROD"), l.codigo}, {QStringLiteral("PGRADE"), cod}});
    if (r.vazio() || (tipo != 3 && r.primeira().nulo(u"DESCRICAO")))
        return shell::Recusa::de(S("Grade não cadastrada para o produto informado."), S("Grade"));
    l.grade =
        tipo == 3 ? FTextoGradeComposta(conexao, cod) : cod + S(" - ") + r.primeira().texto(u"DESCRICAO");
    return {};
}

shell::Recusa FValidaQuantidadeLinha(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                     LinhaListaEscolar &l)
{
    if (l.codigo.trimmed().isEmpty())
        return {};
    const auto q = shell::FLeNumeroDigitado(l.quantidade.trimmed(), FDecimaisMascara(p.mascQuant, -1));
    if (!q || *q <= Decimal()) {
        l.quantidade.clear();
        return shell::Recusa::de(S("Atenção! Valor não permitido.\rA quantidade deve ser maior que zero."),
                                 S("Quantidade"), shell::TipoMensagem::Informacao);
    }
    LinhaListaEscolar copia = l;
    if (FValidaProdutoLinha(conexao, p, copia).recusada())
        return {};
    shell::Recusa r = shell::FValidaFracionado(conexao, l.codigo, q->texto());
    if (r.recusada()) {
        l.quantidade.clear();
        r.campo = S("Quantidade");
    } else {
        l.quantidade = formata(p.mascQuant, *q);
    }
    return r;
}

shell::Recusa FProdutoRepetido(const ParametrosListaEscolar &p, const std::vector<LinhaListaEscolar> &linhas,
                               int r)
{
    const LinhaListaEscolar &l = linhas.at(std::size_t(r));
    if (l.codigo.trimmed().isEmpty())
        return {};
    for (int i = 0; i < int(linhas.size()); ++i) {
        if (i == r || linhas[std::size_t(i)].codigo != l.codigo)
            continue;
        const QString g = l.grade.trimmed().left(4);
        if (!p.controleGrade)
            return shell::Recusa::de(S("O produto código ") + l.codigo +
                                     S(" foi informado mais de uma vez."));
        if (linhas[std::size_t(i)].grade.trimmed().left(4) == g)
            return shell::Recusa::de(S("O produto código ") + l.codigo + S(" e grade ") + g +
                                     S(" foi informado mais de uma vez."));
    }
    return {};
}

Decimal FNumeroItens(const std::vector<LinhaListaEscolar> &linhas)
{
    Decimal soma;
    for (const LinhaListaEscolar &l : linhas) {
        const QString t = l.quantidade.trimmed();
        // A row without a product (one found inactive) is never imported.
        if (t.isEmpty() || l.codigo.trimmed().isEmpty())
            continue;
        const auto q = shell::FLeNumeroDigitado(t);
        if (!q)
            return {};
        soma += *q;
    }
    return soma;
}

Decimal FTotalOrcamento(const ParametrosListaEscolar &p, std::vector<LinhaListaEscolar> &linhas)
{
    Decimal soma;
    bool valido = true;
    for (LinhaListaEscolar &l : linhas) {
        if (l.codigo.trimmed().isEmpty()) {
            l.total.clear();
            continue;
        }
        const auto q =
            l.quantidade.trimmed().isEmpty()
                ? std::optional<Decimal>(Decimal())
                : shell::FLeNumeroDigitado(l.quantidade.trimmed(), FDecimaisMascara(p.mascQuant, -1));
        const auto u =
            l.precoUnit.trimmed().isEmpty()
                ? std::optional<Decimal>(Decimal())
                : shell::FLeNumeroDigitado(l.precoUnit.trimmed(), FDecimaisMascara(p.mascPreco, -1));
        if (!q || !u) {
            valido = false;
            continue;
        }
        if (!l.vazia())
            l.total = formata(p.mascPreco, *q * *u);
        soma += *q * *u;
    }
    return valido ? soma : Decimal();
}

ResultadoImportacao FImportaLinhas(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                   std::vector<LinhaListaEscolar> &linhas)
{
    ResultadoImportacao res;
    auto para = [&](const shell::Recusa &r, int i) {
        static_cast<shell::Recusa &>(res) = r;
        res.linha = i;
        return res;
    };
    for (int i = 0; i < int(linhas.size()); ++i) {
        LinhaListaEscolar &l = linhas[std::size_t(i)];
        for (const shell::Recusa &r : {FValidaProdutoLinha(conexao, p, l), FValidaGradeLinha(conexao, p, l),
                                       FValidaQuantidadeLinha(conexao, p, l)})
            if (r.recusada())
                return para(r, i);
    }
    for (int i = 0; i < int(linhas.size()); ++i)
        if (const shell::Recusa r = FProdutoRepetido(p, linhas, i); r.recusada())
            return para(r, i);
    for (const LinhaListaEscolar &l : linhas) {
        if (l.codigo.trimmed().isEmpty())
            continue;
        TItemLista item;
        item.CodProd = l.codigo.trimmed();
        item.CodGrade = l.grade.trimmed().left(4);
        if (item.CodGrade.isEmpty())
            item.CodGrade = S("0000");
        item.Quantidade = numero(l.quantidade, p.mascQuant);
        item.Preco = numero(l.precoUnit, p.mascPreco);
        res.lista.PAdiciona(item);
    }
    return res;
}

GradesDoProduto FGradesDoProduto(db::Conexao &conexao, const QString &codProd)
{
    GradesDoProduto g;
    bool existe = false;
    const int tipo = grade(conexao, codProd, existe);
    if (!existe) {
        g.recusa = shell::Recusa::de(S("Produto não encontrado."), {}, shell::TipoMensagem::Informacao);
        g.semDialogo = QString();
        return g;
    }
    if (tipo == 0) {
        g.semDialogo = kGradePadraoLista;
        return g;
    }
    if (tipo != 1 && tipo != 2 && tipo != 3)
        return g;
    g.composta = tipo == 3;
    for (const db::Linha &l : conexao.consultar(
             S("SELECT PRODGRADE.CODGRADE, GRADE.DESCRICAO FROM PRODGRADE LEFT JOIN GRADE ON "
               "GRADE.CODGRADE = PRODGRADE.CODGRADE WHERE PRODGRADE.CODPROD = :PCODPROD ORDER BY "
               "PRODGRADE.CODGRADE"),
             {{QStringLiteral("PCODPROD"), codProd}}))
        g.itens << (g.composta ? FTextoGradeComposta(conexao, l.texto(u"CODGRADE"))
                               : l.texto(u"CODGRADE") + S(" - ") + l.texto(u"DESCRICAO"));
    return g;
}

QString FTextoGradeComposta(db::Conexao &conexao, const QString &codGrade)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE WHERE CODSUBGRADE = "
          ":PSUB1 "
          "AND TIPODIVISAO = 1 UNION SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM "
          "SUBGRADE "
          "WHERE CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2 ORDER BY 1"),
        {{QStringLiteral("PSUB1"), codGrade.left(2)}, {QStringLiteral("PSUB2"), codGrade.right(2)}});
    if (r.vazio())
        return codGrade;
    QStringList descricoes;
    for (const db::Linha &l : r)
        descricoes << l.texto(u"DESCRICAO").trimmed();
    return codGrade + S(" - ") + descricoes.join(u' ');
}

SubGradesDoProduto FSubGradesDoProduto(db::Conexao &conexao, const QString &codProd)
{
    QSet<QString> iniciais, finais;
    for (const db::Linha &l : conexao.consultar(S("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD"),
                                                {{QStringLiteral("PCODPROD"), codProd}})) {
        const QString g = l.texto(u"CODGRADE").trimmed();
        iniciais.insert(g.left(2));
        finais.insert(g.mid(2, 2));
    }
    SubGradesDoProduto s;
    for (const db::Linha &l : conexao.consultar(
             S("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO IN (1, 2)"))) {
        const QString cod = l.texto(u"CODSUBGRADE").trimmed();
        const QString item = l.texto(u"DESCSUBGRADE").trimmed() + S(" - ") + cod;
        if (l.inteiro(u"TIPODIVISAO") == 1 && iniciais.contains(cod))
            s.inicial << item;
        else if (l.inteiro(u"TIPODIVISAO") == 2 && finais.contains(cod))
            s.final << item;
    }
    s.inicial.sort();
    s.final.sort();
    return s;
}

QString FTextoSubGrades(const QString &inicial, const QString &final)
{
    // An item is "description - code"; the code has no " - " of its own.
    auto partes = [](const QString &item) {
        const int i = item.lastIndexOf(S(" - "));
        return std::pair{item.left(i).trimmed(), item.mid(i + 3).trimmed()};
    };
    const auto [desc1, cod1] = partes(inicial);
    const auto [desc2, cod2] = partes(final);
    return cod1 + cod2 + S(" - ") + desc1 + u' ' + desc2;
}

bool FExisteComposicaoGrade(db::Conexao &conexao, const QString &codProd, const QString &texto)
{
    return !conexao
                .consultar(S("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = "
                             ":PCODGRADE"),
                           {{QStringLiteral("PCODPROD"), codProd},
                            {QStringLiteral("PCODGRADE"), shell::FZeroEsquerda(texto.left(4).trimmed(), 4)}})
                .vazio();
}

std::vector<LinhaPesquisaLista> FPesquisaEscolas(db::Conexao &conexao, BuscaEscola busca,
                                                 const QString &texto)
{
    const QString coluna = busca == BuscaEscola::RazaoSocial ? S("RAZAOSOCIAL")
                           : busca == BuscaEscola::Bairro    ? S("BAIRRO")
                                                             : S("NOMEFANTASIA");
    auto linhas =
        pesquisa(conexao, S("SELECT * FROM ESCOLA WHERE UPPER(%1) LIKE :PTEXTO ESCAPE '\\'").arg(coluna),
                 {{QStringLiteral("PTEXTO"), padraoContem(texto)}}, "IDESCOLA",
                 {u"RAZAOSOCIAL", u"NOMEFANTASIA", u"ENDERECO", u"BAIRRO", u"CODCIDADE", u"ESTADO"});
    // The city's name in place of its code.
    for (LinhaPesquisaLista &l : linhas)
        l.colunas[4] = cadastros::FNomeCidade(conexao, l.colunas[4]);
    return linhas;
}

std::vector<LinhaPesquisaLista> FPesquisaTurmas(db::Conexao &conexao, const QString &texto)
{
    return pesquisa(conexao, S("SELECT * FROM TURMA WHERE UPPER(NOMETURMA) LIKE :PTEXTO ESCAPE '\\'"),
                    {{QStringLiteral("PTEXTO"), padraoContem(texto)}}, "IDTURMA", {u"IDTURMA", u"NOMETURMA"});
}

std::vector<LinhaPesquisaLista> FPesquisaTiposLista(db::Conexao &conexao, const QString &texto)
{
    return pesquisa(conexao, S("SELECT * FROM TIPOLISTAESC WHERE UPPER(TIPOLISTA) LIKE :PTEXTO ESCAPE '\\'"),
                    {{QStringLiteral("PTEXTO"), padraoContem(texto)}}, "IDTIPOLISTA",
                    {u"IDTIPOLISTA", u"TIPOLISTA"});
}

std::vector<LinhaPesquisaLista> FPesquisaListas(db::Conexao &conexao, int idEscola, int idTurma, int idTipo)
{
    return pesquisa(
        conexao,
        S("SELECT LISTAESCOLARC.IDLISTA, ESCOLA.RAZAOSOCIAL, TURMA.NOMETURMA, TIPOLISTAESC.TIPOLISTA "
          "FROM LISTAESCOLARC INNER JOIN ESCOLA ON ESCOLA.IDESCOLA = LISTAESCOLARC.IDESCOLA INNER "
          "JOIN TURMA ON TURMA.IDTURMA = LISTAESCOLARC.IDTURMA INNER JOIN TIPOLISTAESC ON "
          "TIPOLISTAESC.IDTIPOLISTA = LISTAESCOLARC.IDTIPOLISTA WHERE (:PESCOLA = 0 OR "
          "LISTAESCOLARC.IDESCOLA = :PESCOLA) AND (:PTURMA = 0 OR LISTAESCOLARC.IDTURMA = :PTURMA) "
          "AND (:PTIPO = 0 OR LISTAESCOLARC.IDTIPOLISTA = :PTIPO)"),
        {{QStringLiteral("PESCOLA"), std::int64_t(idEscola)},
         {QStringLiteral("PTURMA"), std::int64_t(idTurma)},
         {QStringLiteral("PTIPO"), std::int64_t(idTipo)}},
        "IDLISTA", {u"IDLISTA", u"RAZAOSOCIAL", u"NOMETURMA", u"TIPOLISTA"});
}

QString FNomeEscola(db::Conexao &conexao, int id)
{
    return nome(conexao, S("SELECT RAZAOSOCIAL FROM ESCOLA WHERE IDESCOLA = :PID"), id);
}

QString FNomeTurma(db::Conexao &conexao, int id)
{
    return nome(conexao, S("SELECT NOMETURMA FROM TURMA WHERE IDTURMA = :PID"), id);
}

QString FNomeTipoLista(db::Conexao &conexao, int id)
{
    return nome(conexao, S("SELECT TIPOLISTA FROM TIPOLISTAESC WHERE IDTIPOLISTA = :PID"), id);
}

bool FExisteItemListaEscolar(db::Conexao &conexao)
{
    try {
        const db::Resultado r = conexao.consultar(
            S("SELECT COUNT(LISTAESCOLARI.IDLISTA) AS TOTAL FROM LISTAESCOLARI INNER JOIN LISTAESCOLARC ON "
              "LISTAESCOLARC.IDLISTA = LISTAESCOLARI.IDLISTA"));
        return !r.vazio() && r.primeira().inteiro(u"TOTAL") > 0;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace pdv
