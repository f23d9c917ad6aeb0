#include "printing/EmissaoEtiquetasProduto.h"

#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace impressao {

namespace {
ProdutoEtiqueta produtoDaLinha(const db::Linha &l)
{
    return {l.texto(u"CODPROD").trimmed(),
            l.texto(u"DESCRICAO").trimmed(),
            l.texto(u"UNIDADESAIDA").trimmed(),
            {},
            {}};
}

int tipoGradeDaLinha(const db::Linha &l)
{
    return l.colunas().indice(u"GRADE") >= 0 ? int(db::paraInteiro(l.valor(u"GRADE"))) : 0;
}

// Description and unit of a product read by code, with its grade text under grade control.
ProdutoEtiqueta produtoDoCodigo(db::Conexao &conexao, const QString &codProd, const QString &codGrade,
                                bool grade)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    ProdutoEtiqueta p;
    p.codProd = codProd;
    if (!r.vazio()) {
        p = produtoDaLinha(r.primeira());
        if (grade) {
            p.codGrade = codGrade;
            p.descGrade = FDescricaoGrade(conexao, tipoGradeDaLinha(r.primeira()), codGrade);
        }
    }
    return p;
}

int inteiroMaisProximo(const db::Valor &v)
{
    return int(shell::FArredonda(0, db::paraDecimal(v)).escalado(0));
}

// The label grid's refusals come in the "Atenção" box; a cell has no field to focus.
void recusa(shell::Recusa &r, const QString &texto)
{
    r.texto = texto;
    r.tipo = shell::TipoMensagem::Aviso;
    r.titulo = QStringLiteral("Atenção");
}
} // namespace

bool FControleGrade(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARAFAT"), QStringLiteral("CONTROLEGRADE")))
        return false;
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT CONTROLEGRADE FROM PARAFAT"));
    return !r.vazio() && r.primeira().texto(u"CONTROLEGRADE").trimmed() == QLatin1String("S");
}

QString FDescricaoGrade(db::Conexao &conexao, int tipoGrade, const QString &codGrade)
{
    if (tipoGrade == 0)
        return QStringLiteral("GRADE PADRÃO");
    const QString cod = codGrade.trimmed();
    if ((tipoGrade == 1 || tipoGrade == 2) && shell::FExisteTabela(conexao, QStringLiteral("GRADE"))) {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PCODGRADE"),
                              {{QStringLiteral("PCODGRADE"), cod}});
        return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
    }
    if (tipoGrade == 3 && shell::FExisteTabela(conexao, QStringLiteral("SUBGRADE"))) {
        const auto sub = [&](const QString &codigo, int divisao) {
            const db::Resultado r = conexao.consultar(
                QStringLiteral(
                    "SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :PCOD AND TIPODIVISAO = :PDIV"),
                {{QStringLiteral("PCOD"), codigo}, {QStringLiteral("PDIV"), std::int64_t(divisao)}});
            return r.vazio() ? QString() : r.primeira().texto(u"DESCSUBGRADE").trimmed();
        };
        const QString d1 = sub(cod.left(2), 1), d2 = sub(cod.mid(2, 2), 2);
        return (d1 + QLatin1Char(' ') + d2).trimmed();
    }
    return QString();
}

std::vector<ProdutoEtiqueta> FAbreProdutos(db::Conexao &conexao, const FiltroEtiquetaProduto &f)
{
    const QStringList colunas = colunasDisponiveis(conexao, QStringLiteral("PRODUTO"), QString());
    const bool grade = FControleGrade(conexao) && shell::FExisteTabela(conexao, QStringLiteral("PRODGRADE"));
    QString sql = QStringLiteral("SELECT PRODUTO.CODPROD, PRODUTO.DESCRICAO, PRODUTO.UNIDADESAIDA");
    if (grade)
        sql += QStringLiteral(", PRODGRADE.CODGRADE") +
               (colunas.contains(QStringLiteral("GRADE")) ? QStringLiteral(", PRODUTO.GRADE") : QString()) +
               QStringLiteral(" FROM PRODUTO LEFT JOIN PRODGRADE ON (PRODGRADE.CODPROD = PRODUTO.CODPROD) ");
    else
        sql += QStringLiteral(" FROM PRODUTO ");
    std::vector<std::pair<QString, QString>> valores;
    if (f.numerica) {
        sql += QStringLiteral("WHERE (PRODUTO.CODPROD BETWEEN :PCODINI AND :PCODFIM) ");
        valores.emplace_back(QStringLiteral("PCODINI"), f.inicio.isEmpty()
                                                            ? QStringLiteral("000001")
                                                            : shell::FZeroEsquerda(f.inicio, 6));
        valores.emplace_back(QStringLiteral("PCODFIM"),
                             f.fim.isEmpty() ? QStringLiteral("999999") : shell::FZeroEsquerda(f.fim, 6));
    } else {
        sql += QStringLiteral("WHERE PRODUTO.DESCRICAO BETWEEN :PCLIENTEINI AND :PCLIENTEFIM ");
        valores.emplace_back(QStringLiteral("PCLIENTEINI"),
                             f.inicio.isEmpty() ? QStringLiteral("A") : f.inicio);
        valores.emplace_back(QStringLiteral("PCLIENTEFIM"),
                             f.fim.isEmpty() ? QStringLiteral("ZZZ") : f.fim + QStringLiteral("ZZZ"));
    }
    const struct
    {
        const QString &valor;
        const char *coluna, *parametro;
        int largura;
    } filtros[] = {{f.grupo, "CODGRUPO", "PCODGRUPO", 3},
                   {f.subGrupo, "CODSUBGRUPO", "PCODSUBGRUPO", 3},
                   {f.fabricante, "CODFABRIC", "PCODFABRIC", 5},
                   {f.fornecedor, "PRINCIPALFORNEC", "PCODFORNEC", 6},
                   {f.local, "CODLOCAL", "PCODLOCAL", 8}};
    for (const auto &x : filtros) {
        if (x.valor.trimmed().isEmpty())
            continue;
        const QString coluna = QString::fromLatin1(x.coluna);
        if (!colunas.contains(coluna))
            throw shell::ErroNegocio(QStringLiteral("O filtro por %1 não está disponível.").arg(coluna));
        sql += QStringLiteral("AND (PRODUTO.%1 = :%2) ").arg(coluna, QString::fromLatin1(x.parametro));
        valores.emplace_back(QString::fromLatin1(x.parametro),
                             shell::FZeroEsquerda(x.valor.trimmed(), x.largura));
    }
    sql += f.numerica ? QStringLiteral("ORDER BY PRODUTO.CODPROD")
                      : QStringLiteral("ORDER BY PRODUTO.DESCRICAO, PRODUTO.CODPROD");
    if (grade)
        sql += QStringLiteral(", PRODGRADE.CODGRADE");
    db::Comando cmd = conexao.preparar(sql);
    for (const auto &[nome, valor] : valores)
        cmd.bind(nome, valor);
    std::vector<ProdutoEtiqueta> r;
    for (const db::Linha &l : cmd.executar()) {
        ProdutoEtiqueta p = produtoDaLinha(l);
        if (grade) {
            p.codGrade = l.texto(u"CODGRADE").trimmed();
            p.descGrade = FDescricaoGrade(conexao, tipoGradeDaLinha(l), p.codGrade);
        }
        r.push_back(p);
    }
    return r;
}

shell::Recusa FValidaFaixaProdutos(bool numerica, const QString &inicio, const QString &fim)
{
    shell::Recusa r;
    const QString ini = inicio.trimmed(), f = fim.trimmed();
    if (ini.isEmpty() || f.isEmpty())
        return r;
    if (numerica && shell::FZeroEsquerda(f, 6) < shell::FZeroEsquerda(ini, 6))
        recusa(r, QStringLiteral("Produto final não pode ser menor que o inicial!"));
    else if (!numerica && f < ini)
        recusa(r, QStringLiteral("Descrição do produto final não pode ser menor que a inicial!"));
    if (r.recusada())
        r.campo = QStringLiteral("ProdutoFim");
    return r;
}

ValidacaoProduto FValidaProdutoGrade(db::Conexao &conexao, const QString &codigo)
{
    ValidacaoProduto v;
    const QString cod = shell::FZeroEsquerda(codigo.trimmed(), 6);
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), cod}});
    if (r.vazio()) {
        recusa(v, shell::kMsgCodigoNaoCadastrado);
        return v;
    }
    const db::Linha &l = r.primeira();
    const auto coluna = [&](const char16_t *nome) {
        return l.colunas().indice(nome) >= 0 ? l.texto(nome).trimmed() : QString();
    };
    if (coluna(u"ATIVO") == QLatin1String("N")) {
        recusa(v, QStringLiteral("Produto desativado!"));
        return v;
    }
    if (coluna(u"PRODBLOQUEADO") == QLatin1String("S")) {
        recusa(v, QStringLiteral("Produto bloqueado para venda!"));
        return v;
    }
    v.produto = produtoDaLinha(l);
    if (FControleGrade(conexao))
        v.produto->descGrade = FDescricaoGrade(conexao, tipoGradeDaLinha(l), QString());
    return v;
}

QStringList valoresLinhaPersonalizada(const db::Linha &linha, const QString &mascara)
{
    QStringList r;
    for (int c = 0; c < linha.quantidade(); ++c) {
        const db::Valor &v = linha.valor(c);
        if (std::holds_alternative<double>(v) || std::holds_alternative<Decimal>(v))
            r << shell::formataMascara(mascara.trimmed(), db::paraDecimal(v));
        else
            r << db::paraTexto(v);
    }
    return r;
}

int FColunaChavePersonalizada(const LayoutEtiqueta &layout)
{
    const QStringList campos = camposDoComando(layout.comando);
    for (const char *chave : {"CODPROD", "REFFABRICANTE", "REFERENCIA"})
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].section(QLatin1Char('.'), 1).trimmed().toUpper() == QLatin1String(chave))
                return i;
    return -1;
}

ValidacaoPersonalizada FValidaProdutoPersonalizado(db::Conexao &conexao, const LayoutEtiqueta &layout,
                                                   const QString &valor, const QString &codEmpresa)
{
    ValidacaoPersonalizada v;
    v.colunaChave = FColunaChavePersonalizada(layout);
    const QString naoCadastrado = shell::kMsgCodigoNaoCadastrado;
    if (v.colunaChave < 0 || valor.trimmed().isEmpty()) {
        recusa(v, naoCadastrado);
        return v;
    }
    // The key is one of three fixed column names, never the typed text.
    const QString chave =
        camposDoComando(layout.comando)[v.colunaChave].section(QLatin1Char('.'), 1).trimmed().toUpper();
    const QString procurado =
        chave == QLatin1String("CODPROD") ? shell::FZeroEsquerda(valor.trimmed(), 6) : valor.trimmed();
    const db::Resultado p =
        conexao.consultar(QStringLiteral("Select CodProd From Produto Where %1 = :P%1").arg(chave),
                          {{QStringLiteral("P") + chave, procurado}});
    if (p.vazio()) {
        recusa(v, naoCadastrado);
        return v;
    }
    const ValidacaoProduto produto = FValidaProdutoGrade(conexao, p.primeira().texto(u"CODPROD"));
    if (!produto.produto) {
        static_cast<shell::Recusa &>(v) = produto;
        return v;
    }
    for (const db::Linha &l : executaComandoEtiqueta(conexao, layout.comando, codEmpresa))
        if (db::paraTexto(l.valor(v.colunaChave)).trimmed() == procurado) {
            v.valores = valoresLinhaPersonalizada(l, layout.mascara);
            return v;
        }
    // A product the layout's joins leave out (no stock row of the branch, for one) has no label.
    recusa(v, naoCadastrado);
    return v;
}

shell::Recusa validaQuantidadeEtiquetas(const QString &texto)
{
    shell::Recusa r;
    if (texto.trimmed().isEmpty()) {
        recusa(r, QStringLiteral("Quantidade não pode ficar em branco!"));
        return r;
    }
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        recusa(r, QStringLiteral("Quantidade deve ser maior que zero!"));
    r.limpaCampo = r.recusada();
    return r;
}

std::vector<NotaEntrada> FListaNotasEntrada(db::Conexao &conexao, const QDate &inicio, const QDate &fim,
                                            const QString &fornecedor, const QString &codEmpresa)
{
    std::vector<NotaEntrada> r;
    if (!shell::FExisteTabela(conexao, QStringLiteral("NFENTRC")) ||
        !shell::FExisteTabela(conexao, QStringLiteral("FORNECE")))
        return r;
    const bool temEmissao =
        shell::FExisteCampo(conexao, QStringLiteral("NFENTRC"), QStringLiteral("DT_EMISSAO"));
    QString sql = QStringLiteral("SELECT FORNECE.NOME, NFENTRC.* FROM NFENTRC "
                                 "INNER JOIN FORNECE ON (FORNECE.CODFORNEC = NFENTRC.CODFORNEC) "
                                 "WHERE (NFENTRC.DT_ENTRADA Between :PDataIni And :PDataFim) "
                                 "AND (NFENTRC.CODEMPRESA BETWEEN :PCodEmpresa1 AND :PCodEmpresa2) ");
    const QString forn = fornecedor.trimmed();
    if (!forn.isEmpty())
        sql += QStringLiteral("And (NFENTRC.CODFORNEC =:PFORNEC) ");
    sql += QStringLiteral("ORDER BY FORNECE.NOME");
    db::Comando cmd = conexao.preparar(sql);
    const QString &empresa = codEmpresa;
    cmd.bind(u"PDataIni", FDataPadraoImportacao(inicio, true))
        .bind(u"PDataFim", FDataPadraoImportacao(fim, false))
        .bind(u"PCodEmpresa1", empresa)
        .bind(u"PCodEmpresa2", empresa);
    if (!forn.isEmpty())
        cmd.bind(u"PFORNEC", shell::FZeroEsquerda(forn, 6));
    for (const db::Linha &l : cmd.executar())
        r.push_back({l.texto(u"NOME").trimmed(), l.texto(u"CODFORNEC").trimmed(),
                     l.texto(u"NUMERONF").trimmed(), l.texto(u"CODEMPRESA").trimmed(),
                     temEmissao ? l.data(u"DT_EMISSAO") : QDate(), l.data(u"DT_ENTRADA")});
    return r;
}

std::vector<ItemImportado> PImportaNotaFiscal(db::Conexao &conexao, const NotaEntrada &nota,
                                              bool quantidadeDaNota, int padrao)
{
    std::vector<ItemImportado> r;
    if (!shell::FExisteTabela(conexao, QStringLiteral("NFENTRI")))
        return r;
    const bool grade = FControleGrade(conexao);
    const bool temQtd =
        shell::FExisteCampo(conexao, QStringLiteral("NFENTRI"), QStringLiteral("QTDUNIDSAIDA"));
    const bool temGrade = shell::FExisteCampo(conexao, QStringLiteral("NFENTRI"), QStringLiteral("CODGRADE"));
    const db::Resultado itens = conexao.consultar(
        QStringLiteral("SELECT DISTINCT NFENTRI.*, FORNECE.NOME, PRODUTO.DESCRICAO FROM NFENTRI "
                       "INNER JOIN PRODUTO ON (PRODUTO.CODPROD = NFENTRI.CODPROD) "
                       "INNER JOIN FORNECE ON (FORNECE.CODFORNEC = NFENTRI.CODFORNEC) "
                       "WHERE (NFENTRI.CODEMPRESA = :PCodEmpresa) AND (NFENTRI.CODFORNEC = :PCodFornec) "
                       "AND (NFENTRI.NUMERONF = :PNumeroNf) ORDER BY PRODUTO.CODPROD"),
        {{QStringLiteral("PCodEmpresa"), nota.empresa},
         {QStringLiteral("PCodFornec"), nota.codFornec},
         {QStringLiteral("PNumeroNf"), nota.numeroNf}});
    for (const db::Linha &l : itens) {
        ItemImportado it;
        it.produto = produtoDoCodigo(conexao, l.texto(u"CODPROD").trimmed(),
                                     temGrade ? l.texto(u"CODGRADE").trimmed() : QString(), grade);
        it.quantidade = quantidadeDaNota && temQtd ? inteiroMaisProximo(l.valor(u"QTDUNIDSAIDA")) : padrao;
        r.push_back(it);
    }
    return r;
}

std::vector<DocumentoMovimento> FListaMovimentos(db::Conexao &conexao, const QDate &inicio, const QDate &fim,
                                                 const QString &documento, const QString &tipoMov)
{
    std::vector<DocumentoMovimento> r;
    if (!shell::FExisteTabela(conexao, QStringLiteral("MVENTSAI")))
        return r;
    QString sql = QStringLiteral("Select Documento, Dt_Movimento, TipoMov from MvEntSai "
                                 "Where (Dt_Movimento between :PDataIni And :PDataFim) ");
    if (!documento.trimmed().isEmpty())
        sql += QStringLiteral("And (Documento = :PDocumento) ");
    if (!tipoMov.trimmed().isEmpty())
        sql += QStringLiteral("And (TipoMov = :PTipoMov) ");
    sql += QStringLiteral("Group by Documento, Dt_Movimento, TipoMov");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PDataIni", FDataPadraoImportacao(inicio, true))
        .bind(u"PDataFim", FDataPadraoImportacao(fim, false));
    if (!documento.trimmed().isEmpty())
        cmd.bind(u"PDocumento", documento.trimmed());
    if (!tipoMov.trimmed().isEmpty())
        cmd.bind(u"PTipoMov", tipoMov.trimmed().toUpper());
    for (const db::Linha &l : cmd.executar())
        r.push_back(
            {l.texto(u"DOCUMENTO").trimmed(), l.texto(u"TIPOMOV").trimmed(), l.data(u"DT_MOVIMENTO")});
    return r;
}

std::vector<ItemImportado> PImportaMovimento(db::Conexao &conexao, const DocumentoMovimento &doc)
{
    std::vector<ItemImportado> r;
    if (!shell::FExisteTabela(conexao, QStringLiteral("MVENTSAI")))
        return r;
    const bool grade = FControleGrade(conexao);
    const bool temGrade =
        shell::FExisteCampo(conexao, QStringLiteral("MVENTSAI"), QStringLiteral("CODGRADE"));
    const db::Resultado linhas = conexao.consultar(
        QStringLiteral("Select CodProd, Quantidade%1 from MvEntSai Where Documento = :PDocumento "
                       "And Dt_Movimento = :PDt_Movimento")
            .arg(temGrade ? QStringLiteral(", CodGrade") : QString()),
        {{QStringLiteral("PDocumento"), doc.documento}, {QStringLiteral("PDt_Movimento"), doc.data}});
    for (const db::Linha &l : linhas) {
        ItemImportado it;
        it.produto = produtoDoCodigo(conexao, l.texto(u"CODPROD").trimmed(),
                                     temGrade ? l.texto(u"CODGRADE").trimmed() : QString(), grade);
        it.quantidade = inteiroMaisProximo(l.valor(u"QUANTIDADE"));
        r.push_back(it);
    }
    return r;
}

QString FDescricaoTipoMovimento(const QString &letra)
{
    const QString t = letra.trimmed().toUpper();
    if (t == QLatin1String("E"))
        return QStringLiteral("Entrada");
    if (t == QLatin1String("S"))
        return QStringLiteral("Saída");
    if (t == QLatin1String("C"))
        return QStringLiteral("Compra");
    return QString();
}

QDate FDataPadraoImportacao(const QDate &data, bool inicial)
{
    if (data.isValid())
        return data;
    return inicial ? QDate(1950, 1, 1) : QDate(2999, 1, 1);
}

PesquisaProdutoEtiqueta &pesquisaProdutoEtiqueta()
{
    static PesquisaProdutoEtiqueta p;
    return p;
}

} // namespace impressao
