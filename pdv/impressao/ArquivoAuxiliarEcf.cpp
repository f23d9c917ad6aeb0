#include "pdv/impressao/ArquivoAuxiliarEcf.h"

#include "orders/Pedidos.h"
#include "printing/ArquivoPaginas.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace pdv {

namespace {

const QString kCabecalho =
    QStringLiteral("0KVZ INFORMATICAARQUIVO DE IMPORTACAO DE VENDAS AUXILIAR (CORVANE)");

// A code in its field: zero-filled to the width, blanks when there is none.
QString codigo(const QString &valor, int largura)
{
    const QString v = valor.trimmed();
    return v.isEmpty() ? shell::FEspacos(largura) : shell::FZeroEsquerda(v, largura);
}

// A line break or tab inside the observation would split the record.
QString semControles(QString s)
{
    for (QChar &c : s)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return s;
}

// Branch and order numbers become a file name: digits only, so that nothing typed reaches the path.
bool soDigitos(const QString &s)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(s).hasMatch();
}

} // namespace

QString FNumeroAuxiliarEcf(const Decimal &valor, int decimais, int largura)
{
    QString t = valor.texto(decimais);
    t = shell::FSubstituiTexto(t, QStringLiteral("."), QString());
    t = shell::FSubstituiTexto(t, QStringLiteral(","), QString());
    return shell::FZeroEsquerda(t, largura);
}

QByteArray FConteudoAuxiliarEcf(const DadosAuxiliarEcf &dados)
{
    QStringList linhas;
    linhas << kCabecalho + dados.dataMovimento.toString(QStringLiteral("ddMMyyyy"));
    linhas << QStringLiteral("1") + codigo(dados.codVendedor, 4) + FNumeroAuxiliarEcf(dados.desconto, 2, 9) +
                  QStringLiteral("000000000") + shell::FAlinhaEsquerda(semControles(dados.observacao1), 50) +
                  codigo(dados.codCliente, 8) + codigo(dados.codPrazo, 3);
    std::vector<ItemAuxiliarEcf> itens = dados.itens;
    std::stable_sort(itens.begin(), itens.end(), [](const ItemAuxiliarEcf &a, const ItemAuxiliarEcf &b) {
        return a.codProd < b.codProd;
    });
    for (const ItemAuxiliarEcf &i : itens)
        linhas << QStringLiteral("2") + codigo(i.codProd, 6) + FNumeroAuxiliarEcf(i.quantidade, 3, 9) +
                      FNumeroAuxiliarEcf(i.precoUnit, 3, 9);
    QByteArray bytes;
    for (const QString &l : linhas)
        bytes += impressao::paraCp1252(l) + "\r\n";
    return bytes;
}

QString FPastaAuxiliarEcf(const QString &configurada, const QString &padrao)
{
    const QString pasta = configurada.trimmed();
    return !pasta.isEmpty() && QFileInfo(pasta).isDir() ? pasta : padrao;
}

QString FPastaExportacaoPrograma()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/CorvanePosto/Exportacao");
}

QString PGeraArquivoAuxiliarEcf(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                                const QString &codPedido, const QString &tipoPedido,
                                const QDate &dataMovimento, const QString &pastaPadrao)
{
    const db::Resultado filial = conexao.consultar(
        QStringLiteral("SELECT GERAARQECF, CAMINHOTXTECF FROM FILIAIS WHERE CODEMPRESA = :PCodEmpresa"),
        {{QStringLiteral("PCodEmpresa"), codEmpresa}});
    if (filial.vazio() || filial.primeira().texto(u"GERAARQECF") != QLatin1String("S"))
        return {};
    if (!soDigitos(codEmpresa) || !soDigitos(codPedido))
        throw shell::ErroNegocio(QStringLiteral("Filial ou pedido inválido para o arquivo auxiliar do ECF."));

    const pedidos::ChavePedido chave{codEmpresa, tipoPedido, codPedido};
    const pedidos::Condicoes doCliente{{QStringLiteral("CODCLIENTE"), codCliente}};
    const db::Resultado itens =
        pedidos::FLeColunas(conexao, pedidos::Tabela::Itens, chave,
                            {QStringLiteral("CODPROD"), QStringLiteral("PRECOUNIT"),
                             QStringLiteral("DESCONTOVLR"), QStringLiteral("QUANTIDADE")},
                            doCliente, {QStringLiteral("CODPROD")});
    DadosAuxiliarEcf dados;
    dados.dataMovimento = dataMovimento;
    dados.codCliente = codCliente;
    Decimal liquido;
    for (const db::Linha &l : itens) {
        ItemAuxiliarEcf i;
        i.codProd = l.texto(u"CODPROD");
        i.quantidade = l.decimal(u"QUANTIDADE");
        i.precoUnit = l.decimal(u"PRECOUNIT") - l.decimal(u"DESCONTOVLR");
        liquido = liquido + i.quantidade * i.precoUnit;
        dados.itens.push_back(i);
    }
    // The header comes with the items: an order without items writes its line 1 empty.
    if (!dados.itens.empty()) {
        const std::optional<db::Linha> cab = pedidos::FLeCabecalho(
            conexao, chave,
            {QStringLiteral("CODVENDEDOR"), QStringLiteral("CODPRAZO"), QStringLiteral("OBSERVACAO1"),
             QStringLiteral("DESCONTOPERC"), QStringLiteral("DESCONTOVLR"), QStringLiteral("DESCONTOTROCA")},
            doCliente);
        if (cab) {
            const db::Linha &c = *cab;
            dados.codVendedor = c.texto(u"CODVENDEDOR");
            dados.codPrazo = c.texto(u"CODPRAZO");
            dados.observacao1 = c.texto(u"OBSERVACAO1");
            dados.desconto = liquido * c.decimal(u"DESCONTOPERC") / Decimal(100) + c.decimal(u"DESCONTOVLR") +
                             c.decimal(u"DESCONTOTROCA");
        }
    }

    const QString pasta = FPastaAuxiliarEcf(filial.primeira().texto(u"CAMINHOTXTECF"), pastaPadrao);
    QDir().mkpath(pasta);
    const QString caminho =
        QDir(pasta).filePath(codEmpresa + QLatin1Char('_') + codPedido + QStringLiteral(".txt"));
    QSaveFile arquivo(caminho);
    const QByteArray bytes = FConteudoAuxiliarEcf(dados);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    return caminho;
}

} // namespace pdv
