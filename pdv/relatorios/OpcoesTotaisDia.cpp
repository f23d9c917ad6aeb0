#include "pdv/relatorios/OpcoesTotaisDia.h"

#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>
#include <utility>
#include <vector>

namespace pdv {

namespace {

// The keys and the options they keep, in the file's order.
std::vector<std::pair<const char *, bool FiltrosTotaisDia::*>> chaves()
{
    return {{"Liquidados", &FiltrosTotaisDia::liquidados},
            {"Cheques", &FiltrosTotaisDia::cheques},
            {"ChecaAusentes", &FiltrosTotaisDia::checaAusentes},
            {"CaixaDia", &FiltrosTotaisDia::caixaDia},
            {"AutorizaDesc", &FiltrosTotaisDia::autorizaDesc},
            {"AutorizaPedido", &FiltrosTotaisDia::autorizaPedido},
            {"FiltraDtFatur", &FiltrosTotaisDia::filtraDtFatur},
            {"ImpDevVenda", &FiltrosTotaisDia::impDevVenda},
            {"ImpTotalPorUsuario", &FiltrosTotaisDia::impTotalPorUsuario},
            {"ImpCreditos", &FiltrosTotaisDia::impCreditos},
            {"DesconsideraLiqCart", &FiltrosTotaisDia::desconsideraLiqCartao},
            {"VendasECF", &FiltrosTotaisDia::vendasEcf},
            {"ImpBancos", &FiltrosTotaisDia::impBancos}};
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

void confere(const QSettings &ini, const char *acao)
{
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(std::string("não foi possível ") + acao + " o arquivo " +
                                 ini.fileName().toStdString());
}

} // namespace

QString &caminhoOpcoesTotaisDia()
{
    static QString caminho =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Filtros.ini");
    return caminho;
}

void PCarregaFiltros(const QString &arquivo, FiltrosTotaisDia &filtros, bool comExcluidos)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    confere(ini, "ler");
    ini.beginGroup(kRelatorioTotaisDia);
    const auto marcado = [&](const char *chave) {
        return ini.value(QString::fromLatin1(chave)).toString() == u"S";
    };
    for (const auto &[chave, membro] : chaves())
        filtros.*membro = marcado(chave);
    if (comExcluidos)
        filtros.impPdvExcluidos = marcado("ImpPDVExcluidos");
    filtros.formasPgto = ini.value(QStringLiteral("CkFormasPgto")).toString().split(u'/', Qt::SkipEmptyParts);
    filtros.salvarFiltros = marcado("SalvarFiltros");
}

void PSalvaFiltros(const QString &arquivo, const FiltrosTotaisDia &filtros, bool comExcluidos)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(kRelatorioTotaisDia);
    ini.setValue(QStringLiteral("SalvarFiltros"), sn(filtros.salvarFiltros));
    if (filtros.salvarFiltros) {
        for (const auto &[chave, membro] : chaves())
            ini.setValue(QString::fromLatin1(chave), sn(filtros.*membro));
        if (comExcluidos)
            ini.setValue(QStringLiteral("ImpPDVExcluidos"), sn(filtros.impPdvExcluidos));
        QString formas;
        for (const QString &f : filtros.formasPgto)
            formas += f.left(2) + u'/';
        ini.setValue(QStringLiteral("CkFormasPgto"), formas);
    }
    ini.endGroup();
    ini.sync();
    confere(ini, "gravar");
}

} // namespace pdv
