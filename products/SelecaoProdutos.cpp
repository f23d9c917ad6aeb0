#include "products/SelecaoProdutos.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Textos.h"
#include "shell/texto/Validacao.h"

namespace produtos {

namespace {

std::optional<QString> descricao(db::Conexao &c, const QString &sql, db::ListaParametros p,
                                 const char *coluna)
{
    auto r = c.consultar(sql, p);
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
}

QString textoDecimal(const Decimal &d)
{
    return d.texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

// Descriptions compare as Portuguese text, capitals and accents alike: "ÁGUA" is among the A's,
// "ÇAPATO" among the C's, wherever the code point puts them.
const QString kColacao = QStringLiteral("UNICODE_CI_AI");

qint64 caracteres(const QString &texto)
{
    return qint64(texto.toUcs4().size());
}

} // namespace

bool FFinalAntesDoInicial(db::Conexao &conexao, const QString &inicial, const QString &final)
{
    const QString ini = inicial.trimmed(), fim = final.trimmed();
    if (ini.isEmpty() || fim.isEmpty())
        return false;
    // Empty as the listing reads it: the initial text, cut to the final one's length, after it.
    return !conexao
                .consultar(
                    QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE SUBSTRING(CAST(:PINI AS VARCHAR(200)) "
                                   "FROM 1 FOR CAST(:PTAM AS INTEGER)) COLLATE %1 > CAST(:PFIM AS "
                                   "VARCHAR(200)) COLLATE %1")
                        .arg(kColacao),
                    {{QStringLiteral("PINI"), ini},
                     {QStringLiteral("PTAM"), std::int64_t(caracteres(fim))},
                     {QStringLiteral("PFIM"), fim}})
                .vazio();
}

ConsultaMontada PMontaSql(const FiltroSelecaoProdutos &f, QString *legendaOrdem)
{
    ConsultaMontada c;
    QString sql = QStringLiteral("SELECT * FROM PRODUTO ");
    bool primeira = true;
    auto condicao = [&](const QString &texto) {
        sql += (primeira ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + texto;
        primeira = false;
    };
    auto poe = [&](const QString &texto, const char *nome, const db::Valor &valor) {
        condicao(texto);
        c.parametros.emplace_back(QLatin1String(nome), valor);
    };
    if (f.alfabetica) {
        // An empty end leaves its side open: both empty, every product.
        const QString ini = f.produtoInicial.trimmed(), fim = f.produtoFinal.trimmed();
        if (!ini.isEmpty())
            poe(QStringLiteral("(DESCRICAO COLLATE %1 >= :PCODPRODINI) ").arg(kColacao), "PCODPRODINI", ini);
        if (!fim.isEmpty()) {
            // Every description beginning with the final text: "CA" takes CAZUL and stops before CB.
            poe(QStringLiteral(
                    "(SUBSTRING(DESCRICAO FROM 1 FOR CAST(:PTAMFIM AS INTEGER)) COLLATE %1 <= :PCODPRODFIM) ")
                    .arg(kColacao),
                "PTAMFIM", std::int64_t(caracteres(fim)));
            c.parametros.emplace_back(QStringLiteral("PCODPRODFIM"), fim);
        }
    } else {
        const QString ini = f.produtoInicial.trimmed().isEmpty()
                                ? QStringLiteral("000001")
                                : shell::FZeroEsquerda(f.produtoInicial.trimmed(), 6);
        const QString fim = f.produtoFinal.trimmed().isEmpty()
                                ? QStringLiteral("999999")
                                : shell::FZeroEsquerda(f.produtoFinal.trimmed(), 6);
        condicao(QStringLiteral("(CODPROD BETWEEN :PCODPRODINI AND :PCODPRODFIM) "));
        c.parametros.emplace_back(QStringLiteral("PCODPRODINI"), ini);
        c.parametros.emplace_back(QStringLiteral("PCODPRODFIM"), fim);
    }
    if (!f.fornecedor.trimmed().isEmpty())
        poe(QStringLiteral("(PRINCIPALFORNEC = :PFORNEC) "), "PFORNEC", f.fornecedor.trimmed());
    if (!f.tipo.trimmed().isEmpty())
        poe(QStringLiteral("(TIPOPROD = :PTIPOPROD) "), "PTIPOPROD",
            shell::FCodigoTipoProduto(f.tipo.trimmed().toUpper()));
    if (!f.grupo.trimmed().isEmpty())
        poe(QStringLiteral("(CODGRUPO = :PCODGRUPO) "), "PCODGRUPO", f.grupo.trimmed());
    if (!f.subgrupo.trimmed().isEmpty())
        poe(QStringLiteral("(CODSUBGRUPO = :PCODSUBGRUPO) "), "PCODSUBGRUPO", f.subgrupo.trimmed());
    if (f.bloqueado == 1 || f.bloqueado == 2)
        poe(QStringLiteral("(PRODBLOQUEADO = :PBLOQUEADO) "), "PBLOQUEADO",
            f.bloqueado == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    if (f.desativados == 0)
        condicao(QStringLiteral("(ATIVO = 'S') "));
    else if (f.desativados == 1)
        condicao(QStringLiteral("((ATIVO = 'N') OR (ATIVO IS NULL)) "));
    if (!f.fabricante.trimmed().isEmpty())
        poe(QStringLiteral("(CODFABRIC = :PCODFABRIC) "), "PCODFABRIC", f.fabricante.trimmed());
    // Units and packing are free text: bound, never pasted between quotes.
    if (!f.unidadeEntrada.isEmpty())
        poe(QStringLiteral("(UNIDADEENT = :PUNIDADEENT) "), "PUNIDADEENT", f.unidadeEntrada);
    if (!f.unidadeSaida.isEmpty())
        poe(QStringLiteral("(UNIDADESAIDA = :PUNIDADESAIDA) "), "PUNIDADESAIDA", f.unidadeSaida);
    if (!f.embalagem.isEmpty())
        poe(QStringLiteral("(EMBALAGEM = :PEMBALAGEM) "), "PEMBALAGEM", f.embalagem);
    if (!f.local.isEmpty())
        poe(QStringLiteral("(CODLOCAL = :PCODLOCAL) "), "PCODLOCAL", f.local);
    if (!f.classeFiscal.isEmpty())
        poe(QStringLiteral("(CODCLASFIS = :PCODCLASFIS) "), "PCODCLASFIS", f.classeFiscal);
    const QDate ini = f.dataInicial.isValid() ? f.dataInicial : QDate(1950, 1, 1);
    const QDate fim = f.dataFinal.isValid() ? f.dataFinal : QDate(2099, 1, 1);
    if (ini != QDate(1950, 1, 1) || fim != QDate(2099, 1, 1)) {
        condicao(f.somenteAlterados
                     ? QStringLiteral("(DATA_ULT_ALTERACAO BETWEEN :PDTINICIAL AND :PDTFINAL) ")
                     : QStringLiteral("(DT_CADASTRO BETWEEN :PDTINICIAL AND :PDTFINAL) "));
        c.parametros.emplace_back(QStringLiteral("PDTINICIAL"), ini);
        c.parametros.emplace_back(QStringLiteral("PDTFINAL"), fim);
    }
    static const char *const ordens[][2] = {{"ORDER BY CODPROD", "Código Produto."},
                                            {"ORDER BY DESCRICAO", "Nome Produto."},
                                            {"ORDER BY REFERENCIA", "Referência."},
                                            {"ORDER BY REFFABRICANTE", "Referência do Fabricante."}};
    const int o = f.ordem >= 0 && f.ordem < 4 ? f.ordem : 0;
    sql += QLatin1String(ordens[o][0]);
    if (legendaOrdem)
        *legendaOrdem = QString::fromUtf8(ordens[o][1]);
    c.sql = sql;
    return c;
}

std::optional<QString> FDescricaoProduto(db::Conexao &c, const QString &codigo)
{
    const auto d = shell::nomeCadastrado(c, shell::pesquisaProdutos(), codigo);
    return d ? std::optional<QString>(d->trimmed()) : std::nullopt;
}

std::optional<QString> FDescricaoFornecedor(db::Conexao &c, const QString &codigo)
{
    const auto d = shell::nomeCadastrado(c, shell::pesquisaFornecedores(), codigo);
    return d ? std::optional<QString>(d->trimmed()) : std::nullopt;
}

std::optional<QString> FDescricaoGrupo(db::Conexao &c, const QString &codigo)
{
    return descricao(c, QStringLiteral("SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = :P"),
                     {{QStringLiteral("P"), codigo}}, "DESCRICAO");
}

std::optional<QString> FDescricaoSubgrupo(db::Conexao &c, const QString &grupo, const QString &codigo)
{
    return descricao(c,
                     QStringLiteral("SELECT DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :G AND CODSUBGRUPO = :P"),
                     {{QStringLiteral("G"), grupo}, {QStringLiteral("P"), codigo}}, "DESCRICAO");
}

std::optional<QString> FDescricaoFabricante(db::Conexao &c, const QString &codigo)
{
    return descricao(c, QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :P"),
                     {{QStringLiteral("P"), codigo}}, "DESCRICAO");
}

std::optional<QString> FDescricaoLocal(db::Conexao &c, const QString &codigo)
{
    return descricao(c, QStringLiteral("SELECT DESCRICAO FROM LOCPROD WHERE CODLOCAL = :P"),
                     {{QStringLiteral("P"), codigo}}, "DESCRICAO");
}

std::optional<QString> FDescricaoClasseFiscal(db::Conexao &c, const QString &codigo)
{
    return descricao(c, QStringLiteral("SELECT CODNBM FROM CLASFISC WHERE CODCLASFIS = :P"),
                     {{QStringLiteral("P"), codigo}}, "CODNBM");
}

bool FTemLocais(db::Conexao &c)
{
    return !c.consultar(QStringLiteral("SELECT FIRST 1 CODLOCAL FROM LOCPROD")).vazio();
}

DataSelecao FValidaDataSelecao(const QString &digitado, bool inicial, const QDate &outra, int anoBase,
                               const QDate &hoje)
{
    DataSelecao d;
    auto recusa = [&](const QString &texto) {
        d.texto.clear();
        d.recusa.texto = texto;
        d.recusa.campo = inicial ? QStringLiteral("edtIni") : QStringLiteral("edtFim");
        d.recusa.tipo = shell::TipoMensagem::Aviso;
        d.recusa.titulo = QStringLiteral("Aviso");
        d.recusa.limpando();
        return d;
    };
    const QString t = digitado.trimmed();
    if (t.isEmpty() || t == QLatin1String("/  /") || t == QLatin1String("//")) {
        d.data = inicial ? QDate(1950, 1, 1) : QDate(2099, 1, 1);
        d.texto = d.data.toString(QStringLiteral("dd/MM/yyyy"));
    } else {
        d.texto = shell::FCompletaData(t, hoje, anoBase, d.recusa.avisos);
        d.data = QDate::fromString(d.texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.data.isValid())
            return recusa(shell::kMsgDataInvalidaExclamacao);
    }
    if (outra.isValid()) {
        if (inicial && d.data > outra)
            return recusa(QStringLiteral("A data inicial não pode ser maior que a final!"));
        if (!inicial && d.data < outra)
            return recusa(shell::kMsgDataFinalMenorQueInicial);
    }
    return d;
}

ListagemProdutos PMontaGrid(db::Conexao &conexao, const QString &codEmpresa,
                            const shell::TListagemConfigurada &listagem, bool selecionados,
                            const ConsultaMontada &consulta)
{
    ListagemProdutos l;
    if (!listagem.FMontaColunasRelatorio(selecionados, l.colunas))
        throw shell::ErroNegocio(QStringLiteral("Não existem campos definidos para esta consulta!"));
    static const QStringList tabelas{QStringLiteral("PRODUTO"),  QStringLiteral("GRUPROD"),
                                     QStringLiteral("SUBGRUP"),  QStringLiteral("CADFABR"),
                                     QStringLiteral("COMPPROD"), QStringLiteral("LOCPROD"),
                                     QStringLiteral("CLASFISC")};
    for (const QStringList &a : l.colunas.atributos)
        if (!tabelas.contains(a.value(0).trimmed().toUpper()))
            throw shell::ErroNegocio(QStringLiteral("Tabela \"") + a.value(0).trimmed() +
                                     QStringLiteral("\" não encontrada!"));
    const int n = int(l.colunas.atributos.size());
    std::vector<Decimal> totais(static_cast<std::size_t>(n));
    for (const QStringList &a : l.colunas.atributos)
        l.temTotal = l.temTotal || a.value(6) == QLatin1String("S");

    // The rows around a product are read once per product, each by its key.
    auto grupo = conexao.preparar(QStringLiteral("SELECT * FROM GRUPROD WHERE CODGRUPO = :P"));
    auto subgrupo =
        conexao.preparar(QStringLiteral("SELECT * FROM SUBGRUP WHERE CODGRUPO = :G AND CODSUBGRUPO = :P"));
    auto fabricante = conexao.preparar(QStringLiteral("SELECT * FROM CADFABR WHERE CODFABRIC = :P"));
    auto local = conexao.preparar(QStringLiteral("SELECT * FROM LOCPROD WHERE CODLOCAL = :P"));
    auto classe = conexao.preparar(QStringLiteral("SELECT CODNBM FROM CLASFISC WHERE CODCLASFIS = :P"));
    auto estoque = conexao.preparar(QStringLiteral(
        "SELECT SUM(ESTOQUE) AS ESTOQUE, SUM(QUANTBLOQUEADA) AS QUANTBLOQUEADA, MAX(PRECOMEDIO) AS "
        "PRECOMEDIO, MAX(PRECOCUSTO) AS PRECOCUSTO, MAX(ESTMINIMO) AS ESTMINIMO, MAX(ESTMAXIMO) AS "
        "ESTMAXIMO FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = :E"));
    const QStringList numericasFilial{QStringLiteral("ESTOQUE"),    QStringLiteral("QUANTBLOQUEADA"),
                                      QStringLiteral("PRECOMEDIO"), QStringLiteral("PRECOCUSTO"),
                                      QStringLiteral("ESTMINIMO"),  QStringLiteral("ESTMAXIMO")};
    auto abre = [](db::Comando &cmd, std::initializer_list<std::pair<const char *, QString>> p) {
        for (const auto &[nome, valor] : p)
            cmd.bind(QString::fromLatin1(nome), valor);
        return cmd.executar();
    };

    for (const db::Linha &prod : consulta.executa(conexao)) {
        const QString cod = prod.texto(u"CODPROD");
        std::optional<db::Resultado> rg, rs, rf, rl, rc, re;
        QStringList linha;
        for (int i = 0; i < n; ++i) {
            const QStringList &a = l.colunas.atributos[std::size_t(i)];
            const QString tabela = a.value(0).trimmed().toUpper();
            const QString campo = a.value(1).trimmed().toUpper();
            const db::Linha *origem = nullptr;
            db::Resultado *r = nullptr;
            if (tabela == QLatin1String("PRODUTO")) {
                origem = &prod;
            } else if (tabela == QLatin1String("GRUPROD")) {
                if (!rg)
                    rg = abre(grupo, {{"P", prod.texto(u"CODGRUPO")}});
                r = &*rg;
            } else if (tabela == QLatin1String("SUBGRUP")) {
                if (!rs)
                    rs = abre(subgrupo, {{"G", prod.texto(u"CODGRUPO")}, {"P", prod.texto(u"CODSUBGRUPO")}});
                r = &*rs;
            } else if (tabela == QLatin1String("CADFABR")) {
                if (!rf)
                    rf = abre(fabricante, {{"P", prod.texto(u"CODFABRIC")}});
                r = &*rf;
            } else if (tabela == QLatin1String("LOCPROD")) {
                if (!rl)
                    rl = abre(local, {{"P", prod.texto(u"CODLOCAL")}});
                r = &*rl;
            } else if (tabela == QLatin1String("CLASFISC")) {
                if (!rc)
                    rc = abre(classe, {{"P", prod.texto(u"CODCLASFIS")}});
                r = &*rc;
            } else if (tabela == QLatin1String("COMPPROD")) {
                if (!re)
                    re = abre(estoque, {{"P", cod}, {"E", codEmpresa}});
                r = &*re;
            }
            if (r && !r->vazio())
                origem = &r->primeira();
            QString texto;
            Decimal valor;
            bool numero = false;
            if (tabela == QLatin1String("COMPPROD")) {
                // The branch's figures; any other column, or no row, lists 0.
                numero = true;
                if (origem && numericasFilial.contains(campo) && origem->temColuna(campo))
                    valor = origem->decimal(campo);
                texto = textoDecimal(valor);
            } else if (tabela == QLatin1String("CLASFISC")) {
                texto = origem ? origem->texto(u"CODNBM").trimmed() : QString();
            } else if (origem && origem->temColuna(campo)) {
                const db::Valor &v = origem->valor(campo);
                if (std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v) ||
                    std::holds_alternative<std::int64_t>(v)) {
                    numero = true;
                    valor = db::paraDecimal(v);
                    texto = tabela == QLatin1String("PRODUTO") && a.value(8).isEmpty()
                                ? shell::formataMascara(QStringLiteral("###,##0.00"), valor)
                                : textoDecimal(valor);
                } else if (std::holds_alternative<QDate>(v)) {
                    texto = std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"));
                } else {
                    texto = db::paraTexto(v).trimmed();
                }
            }
            if (numero && a.value(6) == QLatin1String("S"))
                totais[std::size_t(i)] = totais[std::size_t(i)] + valor;
            linha << texto;
        }
        l.linhas.push_back(linha);
        ++l.quantidade;
    }
    for (int i = 0; i < n; ++i)
        l.colunas.totais[i] = l.colunas.atributos[std::size_t(i)].value(6) == QLatin1String("S")
                                  ? textoDecimal(totais[std::size_t(i)])
                                  : QStringLiteral("0");
    shell::PFormataGradeRelatorio(l.linhas, l.colunas.totais, l.colunas.atributos);
    return l;
}

namespace {

// Where each column starts in the header line, and the line itself.
QString linhaCabecalho(const ListagemProdutos &l, std::vector<int> &inicios)
{
    QString linha;
    for (const QStringList &a : l.colunas.atributos) {
        inicios.push_back(int(linha.size()));
        const QString titulo = a.value(9);
        const int tamanho = a.value(10).toInt();
        linha += titulo;
        linha +=
            tamanho < titulo.size() + 4 ? QStringLiteral("  ") : QString(tamanho - titulo.size() + 3, u' ');
    }
    return linha;
}

} // namespace

void PPreparaCabecalho(impressao::TPrintFast &pf, const shell::Sessao &sessao, const ListagemProdutos &l,
                       const QString &legendaOrdem)
{
    std::vector<int> inicios;
    const QString cabecalho = linhaCabecalho(l, inicios);
    // The whole header line at column 0 (the engine's "text,column" list).
    impressao::PCabecalhoLista(
        pf, std::max(int(cabecalho.size()), 80), QStringLiteral("LISTAGEM DE PRODUTOS"),
        sessao.NomeFilialAtual, sessao.TituloSistema,
        QString(cabecalho).replace(QLatin1Char(';'), QLatin1Char(' ')) + QStringLiteral(",000"));
    pf.HeaderData.Left4 = QStringLiteral("Ordenado por  ") + legendaOrdem;
}

void PImprime(impressao::TPrintFast &pf, const ListagemProdutos &l)
{
    std::vector<int> inicios;
    const QString cabecalho = linhaCabecalho(l, inicios);
    const int fim = int(cabecalho.size());
    auto celula = [&](int i, const QString &texto) {
        const QStringList &a = l.colunas.atributos[std::size_t(i)];
        const QString mascara = a.value(8);
        if (texto.isEmpty())
            return;
        if (!mascara.isEmpty())
            pf.PEscreve(shell::FAlinhaDireita(texto.trimmed(), int(mascara.size())), inicios[std::size_t(i)],
                        false);
        else
            pf.PEscreve(texto, inicios[std::size_t(i)], false);
    };
    for (const QStringList &linha : l.linhas) {
        for (int i = 0; i < int(inicios.size()) && i < linha.size(); ++i)
            celula(i, linha[i]);
        pf.PEscreve(QString(), fim + 1, true);
    }
    if (l.temTotal) {
        pf.PEscreve(QStringLiteral("Totalizacao"), 0, true);
        for (int i = 0; i < int(inicios.size()); ++i)
            if (l.colunas.atributos[std::size_t(i)].value(6) == QLatin1String("S"))
                celula(i, l.colunas.totais.value(i));
        pf.PEscreve(QString(), fim + 1, true);
    } else {
        pf.PEscreve(QString(), 0, true);
    }
    pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'-', pf.PageWidth), 0, true);
    pf.PEscreve(QStringLiteral("Total de Registros ..: ") + QString::number(l.quantidade), 0, true);
}

} // namespace produtos
