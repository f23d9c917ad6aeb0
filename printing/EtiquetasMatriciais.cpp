#include "printing/EtiquetasMatriciais.h"

#include "printing/ConfiguracaoImpressao.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"

#include <map>
#include <optional>

namespace impressao {

namespace {

// One letter per digit 0..9.
const QString LetrasPreco = QStringLiteral("PERNAMBUCO");

int parametro(const std::vector<ItemTabEtq> &l, const char *nome)
{
    for (const ItemTabEtq &i : l)
        if (i.fixo && i.nome.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i.tamanho;
    return 0;
}

} // namespace

std::vector<ItemTabEtq> leTabEtq(db::Conexao &conexao, const QString &arquivo, int modelo)
{
    std::vector<ItemTabEtq> r;
    const db::Resultado x = conexao.consultar(
        QStringLiteral("SELECT * FROM TABETQ WHERE ARQUIVO = :PArquivo AND MODELO = :PModelo "
                       "ORDER BY POSICAO"),
        {{QStringLiteral("PArquivo"), arquivo}, {QStringLiteral("PModelo"), modelo}});
    for (const db::Linha &l : x) {
        const auto n = [&](const char16_t *c) { return l.nulo(c) ? 0 : int(l.inteiro(c)); };
        ItemTabEtq i;
        i.posicao = n(u"POSICAO");
        i.nome = l.texto(u"NOME");
        i.campo = l.texto(u"CAMPO").trimmed();
        i.tabela = l.texto(u"TABELA").trimmed();
        i.tabelaChave = l.texto(u"TABELACHAVE").trimmed();
        i.campoChave = l.texto(u"CAMPOCHAVE").trimmed();
        i.rotulo = l.texto(u"ROTULO");
        i.linha = n(u"LINHA");
        i.coluna = n(u"COLUNA");
        i.tamanho = n(u"TAMANHO");
        i.decimais = n(u"DECIMAIS");
        i.fixo = l.texto(u"FIXO") == QLatin1String("S");
        i.selecionado = l.texto(u"SELECIONADO_IMPRESSO") == QLatin1String("S");
        r.push_back(i);
    }
    return r;
}

QString FFormataValor(int largura, int decimais, double valor)
{
    QString m = QString(qMax(0, largura - decimais - 2), QLatin1Char('#')) + QStringLiteral("0.") +
                QString(qMax(0, decimais), QLatin1Char('0'));
    m.replace(QStringLiteral("#####0."), QStringLiteral("##,##0."));
    for (qsizetype p; (p = m.indexOf(QStringLiteral("#####,"), 1)) > 0;)
        m.replace(p, 6, QStringLiteral("#,###,"));
    const qsizetype comprimento = m.size();
    if (decimais <= 0)
        m.chop(1); // no decimal point without decimals
    return shell::FFormataNumero(m, Decimal::doDouble(valor)).rightJustified(comprimento);
}

QString FAjustaTexto(const QString &texto, int largura, bool descricao)
{
    QString t = descricao ? texto.trimmed().leftJustified(50) : texto;
    if (largura > 0)
        return t.left(largura);
    if (largura < 0)
        return t.right(-largura);
    return t;
}

QString FCodificaPreco(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = LetrasPreco[c.unicode() - '0'];
    return r;
}

QString FChaveValorTabEtq(const ItemTabEtq &item)
{
    return item.tabela.trimmed().toUpper() + QLatin1Char('.') + item.campo.trimmed().toUpper() +
           QLatin1Char('@') + item.tabelaChave.trimmed().toUpper() + QLatin1Char('.') +
           item.campoChave.trimmed().toUpper();
}

int larguraMatricial(const std::vector<ItemTabEtq> &layout)
{
    return parametro(layout, "Qtde Etiquetas") * parametro(layout, "Tamanho Etiqueta") + 1;
}

void PImprimeMatricial(TPrintFast &pf, const std::vector<ItemTabEtq> &layout,
                       const std::vector<RegistroEtiqueta> &registros)
{
    const int porLinha = parametro(layout, "Qtde Etiquetas");
    const int largura = parametro(layout, "Tamanho Etiqueta");
    const int altura = parametro(layout, "Altura Etiqueta");
    const bool custoCodificado = parametro(layout, "PrCustoCriptografado") == 1;
    const bool vendaCodificada = parametro(layout, "PrVendaCriptografado") == 1;
    if (porLinha < 1 || porLinha > 99 || altura < 1 || altura > 100)
        throw shell::ErroNegocio(QStringLiteral("Layout de etiqueta matricial inválido."));
    std::vector<const ItemTabEtq *> campos;
    for (const ItemTabEtq &i : layout)
        if (!i.fixo && i.selecionado)
            campos.push_back(&i);

    const auto valor = [&](const ItemTabEtq &c, const RegistroEtiqueta &r) -> QString {
        if (c.campo.isEmpty()) {
            if (c.nome.startsWith(QLatin1String("CAMPOLIVRE"), Qt::CaseInsensitive) && !r.isEmpty())
                return c.rotulo;
            return QString();
        }
        const QString chave = c.tabelaChave.isEmpty() ? c.campo : c.tabela + QLatin1Char('.') + c.campo;
        const QString propria = c.tabelaChave.isEmpty() ? QString() : FChaveValorTabEtq(c);
        const QVariant v = !propria.isEmpty() && r.contains(propria)
                               ? r.value(propria)
                               : r.value(chave.toUpper(), r.value(chave));
        QString t;
        if (!v.isValid() || v.isNull())
            t = c.tabelaChave.isEmpty() ? QString() : QStringLiteral(" ");
        else if (v.typeId() == QMetaType::Double)
            t = FFormataValor(c.tamanho, c.decimais, v.toDouble());
        else if (v.metaType() == QMetaType::fromType<Decimal>())
            // Prices read for the labels are exact values: printed as numbers, not as text.
            t = FFormataValor(c.tamanho, c.decimais, v.value<Decimal>().paraDouble());
        else
            t = v.toString();
        const bool custo = c.tabela.compare(QLatin1String("COMPPROD"), Qt::CaseInsensitive) == 0 &&
                           c.campo.compare(QLatin1String("PRECOCUSTO"), Qt::CaseInsensitive) == 0;
        const bool venda = c.tabela.compare(QLatin1String("PRODUTO"), Qt::CaseInsensitive) == 0 &&
                           c.campo.compare(QLatin1String("PRECO"), Qt::CaseInsensitive) == 0;
        if ((custo && custoCodificado) || (venda && vendaCodificada))
            t = FCodificaPreco(t);
        return FAjustaTexto(t, c.tamanho,
                            c.campo.compare(QLatin1String("DESCRICAO"), Qt::CaseInsensitive) == 0);
    };

    // Lines of the labels of one row: (line, label) -> start column and text.
    std::map<std::pair<int, int>, std::pair<int, QString>> linhas;
    const auto imprimeFileira = [&](int quantos) {
        for (int l = 1; l <= altura; ++l) {
            for (int k = 1; k <= quantos; ++k)
                if (auto it = linhas.find({l, k}); it != linhas.end())
                    pf.PEscreve(it->second.second + QStringLiteral("  "), it->second.first, false);
            pf.PEscreve(QString(), 0, true);
        }
        linhas.clear();
    };
    int k = 0;
    for (const RegistroEtiqueta &r : registros) {
        ++k;
        int contador = 1;
        int primeiraColuna = 0;
        QString texto;
        bool aberta = false;
        const auto fecha = [&] {
            if (aberta)
                linhas[{contador, k}] = {(k - 1) * largura + primeiraColuna, texto};
        };
        for (size_t i = 0; i < campos.size(); ++i) {
            const ItemTabEtq &c = *campos[i];
            if (c.linha > 0 || i == 0) {
                fecha();
                contador += c.linha;
                primeiraColuna = c.coluna;
                texto.clear();
                aberta = true;
            }
            // Blanks from the end of the text already there up to the field's column.
            const int alvo = c.coluna - primeiraColuna;
            if (texto.size() < alvo)
                texto = texto.leftJustified(alvo);
            texto += valor(c, r);
        }
        fecha();
        if (k == porLinha) {
            imprimeFileira(k);
            k = 0;
        }
    }
    if (k > 0)
        imprimeFileira(k);
    pf.PFinaliza();
}

} // namespace impressao

namespace impressao {

std::vector<RegistroEtiqueta>
registrosProdutos(db::Conexao &conexao, const std::vector<std::pair<QString, int>> &produtos, int saltar)
{
    std::vector<RegistroEtiqueta> r(size_t(qMax(0, saltar)));
    for (const auto &[codigo, quantidade] : produtos) {
        const db::Resultado x =
            conexao.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCodProd"),
                              {{QStringLiteral("PCodProd"), shell::FZeroEsquerda(codigo, 6)}});
        if (x.vazio())
            continue;
        const db::Linha &l = x.primeira();
        RegistroEtiqueta reg;
        for (int i = 0; i < l.quantidade(); ++i) {
            const db::Valor &v = l.valor(i);
            const QString nome = l.colunas().nomes()[i];
            if (db::ehNulo(v))
                reg.insert(nome, QVariant());
            else if (std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v))
                reg.insert(nome, db::paraReal(v));
            else
                reg.insert(nome, db::paraTexto(v));
        }
        for (int n = 0; n < quantidade; ++n)
            r.push_back(reg);
    }
    return r;
}

bool PImprimeEtiquetasProdutos(db::Conexao &conexao, TPrintFast &pf,
                               const std::vector<std::pair<QString, int>> &produtos, int saltar,
                               const shell::Sessao &sessao, EstadoImpressao &estado)
{
    return PImprimeEtiquetasProdutos(conexao, pf, registrosProdutos(conexao, produtos, saltar), sessao,
                                     estado);
}

void completaRegistrosTabEtq(db::Conexao &conexao, const std::vector<ItemTabEtq> &layout,
                             std::vector<RegistroEtiqueta> &registros, const QString &codEmpresa)
{
    // Table and column names come from stored layout rows: only those the catalogue has reach SQL.
    std::map<std::pair<QString, QString>, bool> existe;
    const auto conhecido = [&](const QString &tabela, const QString &campo) {
        const auto k = std::make_pair(tabela, campo);
        auto it = existe.find(k);
        if (it == existe.end()) {
            bool ok = !tabela.isEmpty() && !campo.isEmpty();
            for (QChar ch : tabela + campo)
                ok = ok && (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$'));
            it = existe.emplace(k, ok && shell::FExisteCampo(conexao, tabela, campo)).first;
        }
        return it->second;
    };
    const QString &empresa = codEmpresa;
    // The first row of a table for a condition, by branch when the table is kept per branch.
    const auto linha = [&](const QString &tabela, const QString &campo,
                           const QVariant &valor) -> std::optional<db::Linha> {
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = :PCHAVE").arg(tabela, campo);
        const bool porFilial =
            campo != QLatin1String("CODEMPRESA") && conhecido(tabela, QStringLiteral("CODEMPRESA"));
        if (porFilial)
            sql += QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA");
        db::Comando cmd = conexao.preparar(sql);
        cmd.bind(u"PCHAVE", valor.toString());
        if (porFilial)
            cmd.bind(u"PCODEMPRESA", empresa);
        const db::Resultado r = cmd.executar();
        if (r.vazio())
            return std::nullopt;
        return r.primeira();
    };
    for (RegistroEtiqueta &reg : registros) {
        if (reg.isEmpty())
            continue;
        for (const ItemTabEtq &c : layout) {
            if (c.fixo || !c.selecionado || c.tabelaChave.isEmpty() || c.campo.isEmpty())
                continue;
            const QString tabela = c.tabela.trimmed().toUpper(), chaveTab = c.tabelaChave.trimmed().toUpper();
            const QString campo = c.campo.trimmed().toUpper(), campoChave = c.campoChave.trimmed().toUpper();
            const auto busca = [&]() -> QVariant {
                QVariant chave;
                if (chaveTab == QLatin1String("PRODUTO")) {
                    chave = reg.value(campoChave);
                } else if (conhecido(chaveTab, campoChave) &&
                           conhecido(chaveTab, QStringLiteral("CODPROD"))) {
                    if (const auto l =
                            linha(chaveTab, QStringLiteral("CODPROD"), reg.value(QStringLiteral("CODPROD"))))
                        chave = db::paraTexto(l->valor(campoChave));
                }
                if (chave.isNull() || !conhecido(tabela, campoChave) || !conhecido(tabela, campo))
                    return {};
                const auto l = linha(tabela, campoChave, chave);
                if (!l || db::ehNulo(l->valor(campo)))
                    return {};
                const db::Valor &v = l->valor(campo);
                const bool real = std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v);
                return real ? QVariant(db::paraReal(v)) : QVariant(db::paraTexto(v));
            };
            // Kept even when empty: the item must not show another item's value of that column.
            const QVariant valor = busca();
            reg.insert(FChaveValorTabEtq(c), valor);
            if (valor.isValid())
                reg.insert(tabela + QLatin1Char('.') + campo, valor);
        }
    }
}

bool PImprimeEtiquetasProdutos(db::Conexao &conexao, TPrintFast &pf,
                               const std::vector<RegistroEtiqueta> &registrosDados,
                               const shell::Sessao &sessao, EstadoImpressao &estado)
{
    const std::vector<ItemTabEtq> layout = leTabEtq(conexao, QStringLiteral("3"), 1);
    std::vector<RegistroEtiqueta> registros = registrosDados;
    completaRegistrosTabEtq(conexao, layout, registros, sessao.CodEmpresaAtual);
    pf.PageHeader = false;
    pf.PageWidth = larguraMatricial(layout);
    if (!PConfiguraImpressora(pf, QStringLiteral("FEtqPro"), conexao, sessao, estado))
        return false;
    try {
        PImprimeMatricial(pf, layout, registros);
        return true;
    } catch (const std::exception &e) {
        // The job opened by the set-up is ended, not left open.
        pf.PFinaliza();
        throw shell::ErroNegocio(
            QStringLiteral("Erro ao imprimir as etiquetas.\r") + QString::fromUtf8(e.what()) +
            QStringLiteral("\r") +
            QStringLiteral(" Verifique se a tabulação esta de acordo com o banco de dados,") +
            QStringLiteral("\r") + QStringLiteral(" e re-faça a operação novamente !"));
    }
}

} // namespace impressao
