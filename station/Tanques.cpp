#include "Tanques.h"
#include "products/Produto.h"

#include "Mudancas.h"

#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/RecusaPosto.h"

#include <QRegularExpression>

namespace posto {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const QString kMovimentos =
    QStringLiteral("Existem movimentos deste tanque. O tanque não pode ser excluído!");

const shell::ListaCadastro &listaTanques()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio de Tanques"),
        .largura = 159,
        .colunas =
            {{.campo = QStringLiteral("CODTANQUE"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
             {.campo = QStringLiteral("DESCRICAO"), .coluna = 8, .titulo = QStringLiteral("Descricao")},
             {.campo = QStringLiteral("ATIVO"), .coluna = 40, .titulo = QStringLiteral("Ativo")},
             {.campo = QStringLiteral("NUMBICOS"), .coluna = 50, .titulo = QStringLiteral("Nº Bicos")},
             {.campo = QStringLiteral("CAPACIDADE"), .coluna = 62, .titulo = QStringLiteral("Capacidade")},
             {.campo = QStringLiteral("LTMAXIMO"), .coluna = 74, .titulo = QStringLiteral("Lt. Maxima")},
             {.campo = QStringLiteral("LTMINIMO"), .coluna = 86, .titulo = QStringLiteral("Lt. Minima")},
             {.campo = QStringLiteral("CODTABSEF"),
              .coluna = 98,
              .titulo = QStringLiteral("Codigo Tabela SEF")},
             {.campo = QStringLiteral("CODPROD"),
              .coluna = 120,
              .titulo = QStringLiteral("Produto"),
              .tamanho = 6},
             {.campo = QStringLiteral("CODPROD"), .coluna = 127, .pesquisa = &pesquisaProdutos()}},
        .ordem = {QStringLiteral("CODEMPRESA"), QStringLiteral("CODTANQUE")},
    };
    return l;
}

// Typed under the "aa/aa" mask, in capitals.
shell::CampoCadastro chaveTanque()
{
    shell::CampoCadastro c = maiusculo(texto("CODTANQUE", 5, "Código:"));
    c.mascara = QStringLiteral(">nn/nn");
    return c;
}

QString valorTexto(const RegistroCadastro &r, const char *campo)
{
    return textoDe(r, campo);
}

shell::Recusa validaTanque(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r)
{
    const QString produto = valorTexto(r, "CODPROD");
    if (produto.isEmpty())
        return shell::recusaDoRegistro(QStringLiteral("O campo código do produto não pode ficar em branco !"),
                                       QStringLiteral("CODPROD"));
    return {};
}

void registra(db::Conexao &c, const shell::Sessao &sessao, const QString &tabelaLog, const QString &chaveLog,
              const QString &tabelaInteg, const QString &chaveInteg, const QString &acao,
              const std::vector<shell::CampoIntegracao> &campos)
{
    registraMudancaPosto(c, sessao, {tabelaLog, chaveLog, tabelaInteg, chaveInteg}, acao, campos,
                         QStringLiteral("Cadastro de Tanques de Combustíveis"));
}

bool existe(db::Conexao &c, const QString &sql, db::ListaParametros parametros)
{
    return !c.consultar(sql, parametros).vazio();
}

// The link (product, grade) leaves with its last tank; the grade with its last tank and last
// product.
void removeLinkSemUso(db::Conexao &c, const shell::Sessao &sessao, const QString &produto,
                      const QString &grade, const QString &empresa, const QString &tanque)
{
    const QString outroTanque = QStringLiteral("SELECT FIRST 1 1 AS X FROM TANQUES WHERE CODPROD = :PPROD "
                                               "AND REPLACE(CODTANQUE, '/', '') = :PGRADE "
                                               "AND NOT (CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE)");
    if (!existe(c, outroTanque,
                {{QStringLiteral("PPROD"), produto},
                 {QStringLiteral("PGRADE"), grade},
                 {QStringLiteral("PEMPRESA"), empresa},
                 {QStringLiteral("PTANQUE"), tanque}}) &&
        produtos::FGradeCadastrada(c, produto, grade)) {
        registra(c, sessao, QStringLiteral("ProdGrade"), produto + grade, QStringLiteral("ProdGrade"),
                 produto + QLatin1Char(';') + grade, QStringLiteral("E"), {});
        produtos::PDesligaGradeDoProduto(c, produto, grade);
    }
}

void removeGradeSemUso(db::Conexao &c, const shell::Sessao &sessao, const QString &grade,
                       const QString &empresa, const QString &tanque)
{
    const bool outroTanque = existe(
        c,
        QStringLiteral("SELECT FIRST 1 1 AS X FROM TANQUES WHERE REPLACE(CODTANQUE, '/', '') = :PGRADE "
                       "AND NOT (CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE)"),
        {{QStringLiteral("PGRADE"), grade},
         {QStringLiteral("PEMPRESA"), empresa},
         {QStringLiteral("PTANQUE"), tanque}});
    const bool outroProduto = produtos::FGradeEmProduto(c, grade);
    if (outroTanque || outroProduto || !produtos::FGradeExiste(c, grade))
        return;
    registra(c, sessao, QStringLiteral("Grade"), grade, QStringLiteral("Grade"), grade, QStringLiteral("E"),
             {});
    produtos::PExcluiGrade(c, grade);
}

} // namespace

QString FNormalizaCodigoPar(const QString &codigo)
{
    QString t = codigo.trimmed().toUpper();
    // The mask's own slash with nothing typed around it is a blank code.
    if (QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {};
    if (t.size() == 4 && !t.contains(QLatin1Char('/')))
        t = t.left(2) + QLatin1Char('/') + t.mid(2);
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return t;
    auto metade = [](QString m) {
        m = m.trimmed();
        return m.size() == 1 && m.at(0).isDigit() ? QStringLiteral("0") + m : m;
    };
    return metade(t.left(barra)) + QLatin1Char('/') + metade(t.mid(barra + 1));
}

bool FCodigoParValido(const QString &codigo)
{
    static const QRegularExpression forma(QStringLiteral("^[A-Z0-9]{2}/[A-Z0-9]{2}$"));
    return forma.match(codigo).hasMatch();
}

QString FRecusaCodigoTanque(const QString &codigo)
{
    if (FCodigoParValido(FNormalizaCodigoPar(codigo)))
        return {};
    return QStringLiteral(
        "O código do tanque deve ter a forma 01/02 (duas letras ou dígitos, a barra e mais duas "
        "letras ou dígitos)!");
}

QString FGradeDoTanque(const QString &codTanque)
{
    return codTanque.left(2) + codTanque.mid(3, 2);
}

QString FRecusaProdutoTanque(db::Conexao &conexao, const QString &codProd, const QString &grupoCombustivel)
{
    const std::optional<produtos::Produto> p =
        produtos::FLeProduto(conexao, shell::FZeroEsquerda(codProd, 6));
    if (!p)
        return shell::kMsgProdutoNaoCadastradoEspaco;
    if (grupoCombustivel.trimmed().isEmpty())
        return kMsgGrupoCombustivelNaoConfigurado;
    if (p->codGrupo.trimmed() != grupoCombustivel.trimmed())
        return QStringLiteral("Nesta operação só serão aceitos produtos do grupo ") +
               grupoCombustivel.trimmed() + QStringLiteral(" !");
    return {};
}

bool FTanqueTemVendas(db::Conexao &conexao, const QString &codTanque, const QString &codProd)
{
    return existe(
        conexao,
        QStringLiteral("SELECT FIRST 1 1 AS X FROM VENDPDV WHERE CODPROD = :PPROD AND CODGRADE = :PGRADE"),
        {{QStringLiteral("PPROD"), codProd}, {QStringLiteral("PGRADE"), FGradeDoTanque(codTanque)}});
}

QString FMotivoTanqueNaoExclui(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque)
{
    const db::Resultado t = conexao.consultar(
        QStringLiteral("SELECT CODPROD FROM TANQUES WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE"),
        {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PTANQUE"), codTanque}});
    if (t.vazio())
        return {};
    const QString produto = t.primeira().texto(u"CODPROD").trimmed();
    const QString grade = FGradeDoTanque(codTanque);
    if (FTanqueTemVendas(conexao, codTanque, produto))
        return kMovimentos;
    // A nozzle left without its tank, a measurement or stock without it, could not be closed or counted.
    const std::initializer_list<std::pair<QString, QString>> doTanque{
        {QStringLiteral("BOMBAS"), QStringLiteral("CODTANQUE")},
        {QStringLiteral("MEDFISICA"), QStringLiteral("CODTANQUE")}};
    for (const auto &[tabela, campo] : doTanque)
        if (existe(
                conexao,
                QStringLiteral("SELECT FIRST 1 1 AS X FROM %1 WHERE CODEMPRESA = :PEMPRESA AND %2 = :PTANQUE")
                    .arg(tabela, campo),
                {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PTANQUE"), codTanque}}))
            return kMovimentos;
    if (existe(conexao,
               QStringLiteral("SELECT FIRST 1 1 AS X FROM MVGERAL WHERE CODEMPRESA = :PEMPRESA "
                              "AND CODPROD = :PPROD AND CODGRADE = :PGRADE"),
               {{QStringLiteral("PEMPRESA"), codEmpresa},
                {QStringLiteral("PPROD"), produto},
                {QStringLiteral("PGRADE"), grade}}))
        return kMovimentos;
    return {};
}

void PGravaTanque(db::Conexao &conexao, shell::Sessao sessao, const RegistroCadastro &tanque,
                  shell::ModoTela modo, const QString &grupoCombustivel)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaTanque"));
    RegistroCadastro r = tanque;
    const QString empresa = textoDe(r, "CODEMPRESA");
    const QString codigo = FNormalizaCodigoPar(textoDe(r, "CODTANQUE"));
    const QString produto = shell::FZeroEsquerda(textoDe(r, "CODPROD"), 6);
    if (const QString recusa = FRecusaCodigoTanque(codigo); !recusa.isEmpty())
        throw shell::ErroNegocio(recusa);
    if (const QString recusa = FRecusaProdutoTanque(conexao, produto, grupoCombustivel); !recusa.isEmpty())
        throw shell::ErroNegocio(recusa);
    r[QStringLiteral("CODTANQUE")] = codigo;
    r[QStringLiteral("CODPROD")] = produto;
    const QString grade = FGradeDoTanque(codigo);

    const DescricaoCadastro &d = descricaoTanques();
    shell::RepositorioCadastro repo(conexao, d);
    QString anterior;
    if (modo == shell::ModoTela::Alteracao) {
        const auto lido = repo.localiza(codigo, empresa);
        if (!lido)
            throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastradoEspaco);
        anterior = textoDe(*lido, "CODPROD");
        if (anterior != produto && FTanqueTemVendas(conexao, codigo, anterior))
            throw shell::ErroNegocio(
                QStringLiteral("O tanque já tem vendas: o produto não pode ser alterado!"));
        repo.altera(r);
    } else {
        repo.insere(r);
    }
    registra(conexao, sessao, QStringLiteral("TANQUES"), empresa + codigo, QStringLiteral("Tanques"),
             empresa + QLatin1Char(';') + codigo, shell::FLetraModo(modo),
             camposIntegracao(d, r, shell::FLetraModo(modo)));

    // The grade keeps the description it was first given; its column is shorter than the tank's.
    if (!produtos::FGradeExiste(conexao, grade)) {
        const QString descricao = textoDe(r, "DESCRICAO").left(15);
        produtos::PIncluiGrade(conexao, grade, descricao);
        registra(conexao, sessao, QStringLiteral("Grade"), grade, QStringLiteral("Grade"), grade,
                 QStringLiteral("I"), {{grade}, {descricao}});
    }
    if (!produtos::FGradeCadastrada(conexao, produto, grade)) {
        if (!anterior.isEmpty() && anterior != produto)
            removeLinkSemUso(conexao, sessao, anterior, grade, empresa, codigo);
        produtos::PLigaGradeAoProduto(conexao, produto, grade);
        registra(conexao, sessao, QStringLiteral("ProdGrade"), produto + grade, QStringLiteral("ProdGrade"),
                 produto + QLatin1Char(';') + grade, QStringLiteral("I"), {{produto}, {grade}});
    } else if (!anterior.isEmpty() && anterior != produto) {
        removeLinkSemUso(conexao, sessao, anterior, grade, empresa, codigo);
    }
    produtos::PMarcaControleGrade(conexao, produto);
}

void PExcluiTanque(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                   const QString &codTanque)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiTanque"));
    if (const QString motivo = FMotivoTanqueNaoExclui(conexao, codEmpresa, codTanque); !motivo.isEmpty())
        throw shell::ErroNegocio(motivo);
    const db::Resultado t = conexao.consultar(
        QStringLiteral("SELECT CODPROD FROM TANQUES WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE"),
        {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PTANQUE"), codTanque}});
    if (t.vazio())
        throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastradoEspaco);
    const QString produto = t.primeira().texto(u"CODPROD").trimmed();
    const QString grade = FGradeDoTanque(codTanque);
    removeLinkSemUso(conexao, sessao, produto, grade, codEmpresa, codTanque);
    removeGradeSemUso(conexao, sessao, grade, codEmpresa, codTanque);
    registra(conexao, sessao, QStringLiteral("TANQUES"), codEmpresa + codTanque, QStringLiteral("Tanques"),
             codEmpresa + QLatin1Char(';') + codTanque, QStringLiteral("E"), {});
    conexao.executar(
        QStringLiteral("DELETE FROM TANQUES WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE"),
        {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PTANQUE"), codTanque}});
}

const DescricaoCadastro &descricaoTanques()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadTanques"),
        .titulo = QStringLiteral("Cadastro de Tanques de Combustíveis"),
        .tabela = QStringLiteral("TANQUES"),
        .entidade = QStringLiteral("Tanque;o"),
        .chave = chaveTanque(),
        .normalizaChave = FNormalizaCodigoPar,
        .chaveMestre = QStringLiteral("CODEMPRESA"),
        .campos = {
            [] {
                shell::CampoCadastro c = pesquisa("CODEMPRESA", 2, "Filial:", pesquisaFiliais(), true);
                c.mensagemBranco = posto::kMsgFilialEmBranco;
                c.tag = 99;
                return c;
            }(),
            exigido(maiusculo(texto("DESCRICAO", 30, "Descrição:", true)), posto::kMsgCampoDescricaoEmBranco),
            [] {
                shell::CampoCadastro c = texto("ATIVO", 1, "Ativo:");
                c.valores = {QString(), QStringLiteral("N")};
                c.legendas = {QStringLiteral("S"), QStringLiteral("N")};
                return c;
            }(),
            inteiro("NUMBICOS", 4, "Nº de Bicos:"),
            [] {
                shell::CampoCadastro c = pesquisa("CODPROD", 6, "Produto:", pesquisaProdutos(), true);
                c.mensagemBranco = QStringLiteral("O campo código do produto não pode ficar em branco !");
                c.mensagemValores = shell::kMsgProdutoNaoCadastradoEspaco;
                return c;
            }(),
            // Litres and metres are kept with three decimals.
            comCasas(tipo(shell::TipoCampo::Quantidade, "CAPACIDADE", "Capacidade:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "LTMAXIMO", "Litragem Máxima:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "LTMINIMO", "Litragem Mínima:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "DIAMETRO", "Diâmetro:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "COMPRIMENTO", "Comprimento:"), 3),
            maiusculo(texto("CODTABSEF", 20, "Código Tabela SEF:"))},
        .mensagens = {.chaveEmBranco = QStringLiteral("O Código do tanque não pode ficar em branco !"),
                      .chaveJaCadastrada = QStringLiteral("Código do tanque já Cadastrado !"),
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Não há nenhum tanque cadastrado !"),
                      .confirmaExclusao = QStringLiteral("Confirma Exclusão deste Tanque ?")},
        .lista = &listaTanques(),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .validaRegistro = validaTanque,
        // The code names the tank's grade: a new one must have its form before the fields open.
        .confereChave =
            [](db::Conexao &, const QString &chave, shell::ModoTela modo) {
                shell::Recusa r;
                if (modo == shell::ModoTela::Inclusao)
                    if (const QString recusa = FRecusaCodigoTanque(chave); !recusa.isEmpty())
                        recusaInformacao(r, recusa);
                return r;
            },
    };
    return d;
}

} // namespace posto
